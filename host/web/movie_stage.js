// The overview movie's stage in the browser edition: the page's host calls
// northwiseMovieStage.play(stage, movieUrl, settings) with an element placed
// over the movie element, and stop(stage) as the overview goes. For now the
// stage stays black.
'use strict';

var northwiseMovieStage = {
  play(stage, movieUrl, settings) {
    stage.style.background = '#000';
    stage.dataset.movie = movieUrl;
    stage.dataset.settings = JSON.stringify(settings);
  },
  stop(stage) {
    stage.replaceChildren();
  },
};
