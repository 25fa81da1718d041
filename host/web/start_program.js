// Linked before Emscripten's runtime (--pre-js): the program's WebAssembly
// is compiled from the bytes its script carries. Emscripten's own start
// fetches the script's data: address instead, a round trip through the
// browser while the opening pictures are still coming in.
Module['instantiateWasm'] = function (imports, receiveInstance) {
  var text = wasmBinaryFile.slice(dataURIPrefix.length);
  var bytes = typeof Uint8Array.fromBase64 === 'function' ? Uint8Array.fromBase64(text) : tryParseAsDataURI(wasmBinaryFile);
  // A failed compile ends the program as Emscripten's own start would.
  WebAssembly.instantiate(bytes, imports).then(function (result) { receiveInstance(result.instance); }, abort);
  return {};
};
// The program starts once the page has drawn the frame written into it
// (page.js): on the page's one thread its start would hold that frame back.
Module['preRun'] = [function () {
  addRunDependency('early frame');
  NorthwisePage.afterEarlyFrame(function () { removeRunDependency('early frame'); });
}];
