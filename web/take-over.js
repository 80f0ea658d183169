// The page's last script, one for the two things the page starts once it
// has read all of itself (each script run before the first frame costs the
// browser a little). It starts the glue: at once, or after the first screen
// drawn early (startGlue). Once the glue has shown the first screen it drew
// itself (a frame, then a task after it), it unpacks the program from its
// data block (base64 of the deflated length, script and wasm), starts
// compiling the wasm, runs the program's script (the widget and the
// program's glue; the page's policy allows it by its hash), and the page's
// glue takes over with what it gives. A measuring or testing tool may hold
// the start back with a promise of its own (psychotypeProgramHeld), to look
// at the page just before.
psychotypeEarly.startGlue();
psychotypeEarly.glueStarted().then(() => {
  if (typeof psychotypeShell === 'undefined' || !psychotypeShell) return;
  const fromBase64 = (text) =>
    Uint8Array.fromBase64 ? Uint8Array.fromBase64(text) : Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  async function unpackProgram() {
    const block = document.getElementById('program');
    const packed = fromBase64(block.textContent);
    block.remove();
    const inflated = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
    const bytes = new Uint8Array(await new Response(inflated).arrayBuffer());
    const scriptLength = new DataView(bytes.buffer).getUint32(0, true);
    return {
      script: new TextDecoder().decode(bytes.subarray(4, 4 + scriptLength)),
      wasm: bytes.subarray(4 + scriptLength),
    };
  }
  (window.psychotypeProgramHeld || Promise.resolve())
    .then(psychotypeEarly.afterTheFirstFrame)
    .then(unpackProgram)
    .then(({ script, wasm }) => {
      // Compiled on the browser's own threads while the widget is set up;
      // a failure is reported where the module is awaited.
      const compiling = WebAssembly.compile(wasm);
      compiling.catch(() => {});
      const element = document.createElement('script');
      element.textContent = script;
      document.body.appendChild(element);
      psychotypeShell.takeOver(psychotypeProgram(compiling));
    })
    .catch(psychotypeShell.failed);
});
