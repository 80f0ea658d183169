// Runs first of the program's script: it turns the program's wasm back into
// bytes from the text of its data block (the page's build made it: the page
// is in windows-1252, so each byte is one character, as that encoding reads
// it; an escape character 0x01 and the byte plus 0x40 stand for the bytes
// the HTML parser would change) and starts compiling it, so that the
// browser compiles it on its own threads while the widget is set up.
// Without WebAssembly there is nothing to compile; the page's glue says so.
const psychotypeWasm = (() => {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.compile !== 'function') return null;
  const block = document.getElementById('program-wasm');
  const text = block.textContent;
  block.remove();
  // Bytes 0x80 to 0x9F are read as other characters than U+0080 to U+009F.
  const high = new Map();
  const sample = Uint8Array.from({ length: 32 }, (_, i) => 0x80 + i);
  Array.from(new TextDecoder('windows-1252').decode(sample)).forEach((ch, i) => high.set(ch.charCodeAt(0), 0x80 + i));
  const bytes = new Uint8Array(text.length);
  let length = 0;
  for (let i = 0; i < text.length; i++) {
    let code = text.charCodeAt(i);
    if (code === 0x01) code = text.charCodeAt(++i) - 0x40;
    else if (code >= 0x100) code = high.get(code);
    bytes[length++] = code;
  }
  const compiling = WebAssembly.compile(bytes.subarray(0, length));
  // A failure is reported where the module is awaited.
  compiling.catch(() => {});
  return compiling;
})();
