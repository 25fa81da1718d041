# The browser edition's toolchain: Debian's Emscripten, whose tools run on
# Debian's Node only with its module folder on NODE_PATH (they need its
# acorn), at configure time and at every compile and link alike.
set(NORTHWISE_NODE_PATH /usr/share/nodejs)
set(ENV{NODE_PATH} ${NORTHWISE_NODE_PATH})
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=${NORTHWISE_NODE_PATH})
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=${NORTHWISE_NODE_PATH})
