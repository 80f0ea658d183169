// The screen model and the renderer on any sequence of console work, drawn
// into a strict terminal model that accepts only what the renderer may send
// and checked after every frame drawn: the terminal shows what the screen
// holds. A frame with the cursor hidden is flushed at once or held back.
//
// Input: the first byte picks the terminal's height; then each operation is
// one byte, and a write is followed by its length and its text.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/screen.hpp"
#include "fuzz_check.hpp"

namespace {

using psychotype::console::Screen;
using psychotype::fuzzing::CheckedTerminal;

constexpr int kHeights[] = {24, 25, 26, 40};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    CheckedTerminal terminal(kHeights[data[0] % 4]);
    Screen screen;
    std::size_t i = 1;
    while (i < size) {
        const std::uint8_t op = data[i++];
        switch (op % 8) {
            case 0:
                screen.clear();
                break;
            case 1:
                screen.lineBreak();
                break;
            case 2:
            case 3:
            case 4: {
                // A write of any code page 866 text, its length the next byte.
                if (i == size) break;
                const std::size_t wanted = data[i++];
                const std::size_t length = std::min(wanted, size - i);
                screen.write(std::string_view(reinterpret_cast<const char*>(data + i), length));
                i += length;
                break;
            }
            case 5:
                terminal.show(screen, screen.takeChanges(), (op & 0x10) != 0, (op & 0x20) != 0);
                break;
            case 6:
                terminal.restore();
                break;
            default:
                terminal.scribble();
                break;
        }
    }
    terminal.show(screen, screen.takeChanges(), true);
    terminal.restore();
    return 0;
}
