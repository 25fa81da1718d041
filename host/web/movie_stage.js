// The overview's movie in the browser edition: the player page every
// edition shares, in a frame over the stage, given the movie and its
// settings in its address's fragment. The page shows the loading line, its
// bar and its notices itself, and posts { northwiseMovie: "drawn" } or
// { northwiseMovie: "failed" } to this page (read them with the frame as
// the message's source).
window.northwiseMovieStage = {
  // stage: the element over the movie's rectangle; movieUrl: the movie's
  // absolute address, the player page beside it; settings: { scale,
  // quality, wmode, allowScriptAccess } in Ruffle's terms.
  play(stage, movieUrl, settings) {
    const start = new URLSearchParams({
      movie: movieUrl, scale: settings.scale, quality: settings.quality, wmode: settings.wmode,
      allowScriptAccess: String(Boolean(settings.allowScriptAccess)),
    });
    const frame = document.createElement("iframe");
    frame.title = "Northwise Overview";
    frame.allow = "autoplay";
    frame.style.cssText = "display: block; width: 100%; height: 100%; border: 0; background: #000";
    frame.src = new URL("player.html", movieUrl).href + "#" + start;
    stage.replaceChildren(frame);
  },
  // The frame goes, and the movie with it.
  stop(stage) {
    stage.replaceChildren();
  },
};
