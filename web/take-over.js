// The page's last script. Once the page has shown the first screen it drew
// itself (a frame, then a task after it), it runs the program's script from
// its data block (the widget, the program's glue, the wasm's compiling; the
// page's policy allows it by its hash), and the page's glue takes over with
// what it gives. A measuring or testing tool may hold the start back with a
// promise of its own (psychotypeProgramHeld), to look at the page just
// before.
if (psychotypeShell) {
  (window.psychotypeProgramHeld || Promise.resolve()).then(() =>
    requestAnimationFrame(() =>
      setTimeout(() => {
        const block = document.getElementById('program-script');
        const script = document.createElement('script');
        script.textContent = block.textContent;
        block.remove();
        document.body.appendChild(script);
        psychotypeShell.takeOver(psychotypeProgram());
      }, 0),
    ),
  );
}
