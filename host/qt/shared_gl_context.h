// The application-wide shared OpenGL context the web engine needs before
// it first starts. Made only for the movie: the program does not ask for
// one at start-up, as it would pay for OpenGL on every run.
#pragma once

namespace northwise {

// Makes the context unless there is one. A context that cannot be created
// still lets the engine fall back to software drawing.
void provideSharedGlContext();

}  // namespace northwise
