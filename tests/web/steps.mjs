// A test step as the bytes the terminal widget sends for it, the same bytes
// a terminal sends: CR for Enter, 127 for Backspace, ESC [ D for Left, a
// lone ESC for Esc, UTF-8 for Cyrillic, 0x1C for Ctrl+\.
export const LEFT = '\u2190'; // stands for the Left arrow key in a step's keys

export function stepBytes(step) {
  if (step.touch !== undefined) return `${step.touch}\r`;
  return step.keys.split(LEFT).join('\x1b[D');
}
