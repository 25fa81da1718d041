// The names the disc's parts pass between them, written once: the files the
// start file and the menu find in the menu's folder on the disc, and the
// variables the start file, the web engine's helper script and the menu
// hand on. The disc build writes them into the scripts (@kName@ there).
#pragma once

namespace northwise::disc {

// At the disc's root: the file a desktop offers to run, the start file
// (which it runs) and the Linux edition's folder, the menu's.
constexpr char kAutorun[] = "autorun";
constexpr char kStartFile[] = "start-northwise";
constexpr char kMenuFolder[] = "northwise";

// In the menu's folder on the disc.
constexpr char kReadAhead[] = "libexec/read-ahead";
constexpr char kStartSet[] = "start-set";
constexpr char kWarmUpSet[] = "warm-up-set";
// What the player's page reads once the engine runs (the page, the player's
// runtime, the movie: the movie's folder), read after the warm-up set.
constexpr char kPlayerPageSet[] = "player-page-set";
constexpr char kOlderSystems[] = "older-systems";
// At the disc's root: the browser edition, for systems the Linux edition
// cannot serve.
constexpr char kBrowserPage[] = "Northwise.html";

// The carried C library's loader and library folder, where it runs the
// menu: the helper script runs the engine's helpers through them too.
constexpr char kLoaderVariable[] = "NORTHWISE_LOADER";
constexpr char kLibraryPathVariable[] = "NORTHWISE_LIBRARY_PATH";
// The path of the engine's library's copy in memory, which the menu names
// before it starts any thread: a file is there, not empty, only once the
// menu holds the whole copy open. The helpers then preload it, and find
// what it needs from the disc in the disc's lib/.
constexpr char kWebEngineCopyVariable[] = "NORTHWISE_WEB_ENGINE_COPY";
// The user's own library path, which the start file put the disc's
// libraries ahead of, for the programs the menu starts.
constexpr char kUsersLibraryPathVariable[] = "NORTHWISE_USERS_LD_LIBRARY_PATH";

}  // namespace northwise::disc
