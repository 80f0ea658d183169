#include "console/terminal_driver.hpp"

#include <string>

#include "console/terminal_sequences.hpp"

namespace psychotype::console {

TerminalDriver::TerminalDriver(ByteTerminal& terminal, TerminalCoding coding,
                               TooSmallNotices notices)
    : terminal_(terminal),
      renderer_(*coding.output),
      decoder_(std::move(coding.singleByteInput)),
      notices_(notices) {
    decoder_.translatedByTheTerminal(terminal_.bytesTypedAhead());
    checkSize();
}

TerminalDriver::~TerminalDriver() {
    restore();
}

void TerminalDriver::restore() {
    if (restored_) return;
    restored_ = true;
    terminal_.writeLast(lastScreen_ ? renderer_.restore() : std::string(sequences::kShowCursor));
}

void TerminalDriver::show(const Screen& screen, const Screen::Changes& changes,
                          bool cursorVisible) {
    handleNews();
    lastScreen_ = screen;
    lastCursorVisible_ = cursorVisible;
    draw(screen, changes, cursorVisible);
}

void TerminalDriver::draw(const Screen& screen, const Screen::Changes& changes,
                          bool cursorVisible) {
    if (tooSmall_) {
        if (!noticeShown_) terminal_.write(renderer_.renderTooSmall(columns_, rows_, notices_));
        noticeShown_ = true;
        return;
    }
    // A frame with the cursor hidden comes back empty: the renderer holds
    // it until the next one, so that a step goes out in one write.
    const std::string bytes = renderer_.render(screen, changes, cursorVisible);
    if (!bytes.empty()) terminal_.write(bytes);
}

std::optional<Key> TerminalDriver::waitForKey() {
    for (;;) {
        // While the notice is shown the dialog gets no key: what is typed
        // stays typed ahead until the screen can be seen again.
        if (!tooSmall_) {
            if (auto key = decoder_.takeKey()) return key;
        }
        if (inputEnded_ || breakPending()) return std::nullopt;
        const std::optional<std::int64_t> deadline = tooSmall_ ? std::nullopt : decoder_.deadline();
        const Input input = terminal_.waitForInput(deadline);
        switch (input.event) {
            case InputEvent::Bytes:
                decoder_.feed(input.bytes, input.nowMs);
                break;
            case InputEvent::Deadline:
                decoder_.timeout(input.nowMs);
                break;
            case InputEvent::Interrupted:
                handleNews();
                break;
            case InputEvent::Ended:
                // Nothing more can be typed: the program ends as on a break.
                inputEnded_ = true;
                breakRequested_ = true;
                return std::nullopt;
        }
    }
}

void TerminalDriver::discardTypeAhead() {
    terminal_.discardInput();
    decoder_.reset();
}

bool TerminalDriver::breakPending() {
    if (terminal_.takeBreakRequest()) breakRequested_ = true;
    return breakRequested_;
}

bool TerminalDriver::takeBreakRequest() {
    const bool requested = breakPending();
    breakRequested_ = false;
    return requested;
}

void TerminalDriver::handleNews() {
    TerminalNews news = terminal_.takeNews();
    if (news.stopRequested) {
        suspend();
        news.resized = news.resized || terminal_.takeNews().resized;
        news.continued = true;
    }
    if (news.continued) {
        resumeAfterStop();
    } else if (news.resized) {
        checkSize();
        redraw();
    }
}

// A stop asked for by the user: hand the terminal back as it was found,
// stop, and take it over again when continued.
void TerminalDriver::suspend() {
    if (lastScreen_) terminal_.write(renderer_.restore());
    terminal_.stop();
}

// Continued after a stop of any kind: the shell may have drawn on the
// screen and resized it meanwhile, and what was typed then went through
// the terminal's own modes.
void TerminalDriver::resumeAfterStop() {
    decoder_.translatedByTheTerminal(terminal_.bytesTypedAhead());
    checkSize();
    redraw();
}

void TerminalDriver::checkSize() {
    const std::optional<TerminalSize> size = terminal_.size();
    if (!size || size->columns <= 0 || size->rows <= 0) {
        tooSmall_ = false;  // size unknown: assume the screen fits
        columns_ = kColumns;
        rows_ = kWindowRows;
        return;
    }
    columns_ = size->columns;
    rows_ = size->rows;
    const bool wasTooSmall = tooSmall_;
    tooSmall_ = size->columns < kColumns || size->rows < kWindowRows;
    if (tooSmall_ && !wasTooSmall) noticeShown_ = false;
}

// Every resize repaints the whole screen from the model (or the notice).
void TerminalDriver::redraw() {
    renderer_.invalidate();
    noticeShown_ = false;
    if (lastScreen_) draw(*lastScreen_, Screen::Changes{}, lastCursorVisible_);
}

}  // namespace psychotype::console
