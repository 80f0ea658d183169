// Runs last of the page's scripts, which hold the widget and the program:
// their setting up waits until the page has shown the first screen it drew
// itself (a frame, then a task after it), and then takes over from it. A
// measuring or testing tool may hold the start back with a promise of its
// own (psychotypeProgramHeld), to look at the page just before.
if (psychotypeShell) {
  (window.psychotypeProgramHeld || Promise.resolve()).then(() =>
    requestAnimationFrame(() => setTimeout(() => psychotypeShell.takeOver(psychotypeProgram()), 0)),
  );
}
