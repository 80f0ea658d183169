// Runs first of the page's script: it turns the program's wasm back into
// bytes from the text in the data block before this script (the page's
// build made it: an ASCII character stands for its own byte, the character
// U+0100 + b for any other byte b) and starts compiling it, so
// that the browser compiles it on its own threads while the widget is set
// up. Without WebAssembly there is nothing to compile; the page's glue
// says so.
const psychotypeWasm = (() => {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.compile !== 'function') return null;
  const block = document.getElementById('program-wasm');
  const text = block.textContent;
  block.remove();
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) {
    const code = text.charCodeAt(i);
    bytes[i] = code < 0x100 ? code : code - 0x100;
  }
  const compiling = WebAssembly.compile(bytes);
  // A failure is reported where the module is awaited.
  compiling.catch(() => {});
  return compiling;
})();
