// The app's part of the page's start: where the packed content and the font are (the
// link packs them there, apps/game/CMakeLists.txt), named before the program reads them.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.BEADMERGE_CONTENT = '/content';
  ENV.BEADMERGE_FONT = '/fonts/wqy-microhei.ttc';
});
