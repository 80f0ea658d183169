#include "frontends/web/browser_host.hpp"

#include <emscripten.h>

// The page's side of the seam lives in Module.psychotypeHost (see the page's
// script); each function here is one call into it.

// The bodies are JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(void, hostWrite, (const char* bytes, int length),
      { Module.psychotypeHost.write(HEAPU8.slice(bytes, bytes + length)); });

EM_JS(double, hostNow, (), { return performance.now(); });

// Resolves with 0 once typed bytes are waiting, 1 at the deadline (a
// negative deadline: none), 2 for the break key.
EM_ASYNC_JS(int, hostWaitForInput, (double deadlineMs),
            { return await Module.psychotypeHost.waitForInput(deadlineMs); });

// Moves up to capacity typed bytes into buffer; returns how many.
EM_JS(int, hostTakeInput, (char* buffer, int capacity), {
    const bytes = Module.psychotypeHost.takeInput(capacity);
    HEAPU8.set(bytes, buffer);
    return bytes.length;
});

EM_JS(void, hostDiscardInput, (), { Module.psychotypeHost.discardInput(); });

EM_JS(void, hostWriteLines, (const char* bytes, int length),
      { Module.psychotypeHost.writeLines(HEAPU8.slice(bytes, bytes + length)); });

EM_JS(void, hostFlushLines, (), { Module.psychotypeHost.flushLines(); });

// Resolves with 0 once an answer line has been entered, 2 for a break.
EM_ASYNC_JS(int, hostWaitForLine, (), { return await Module.psychotypeHost.waitForLine(); });

// Moves up to capacity bytes of the entered line into buffer; returns how
// many, and -1 once the whole line has been taken.
EM_JS(int, hostTakeLine, (char* buffer, int capacity), {
    const bytes = Module.psychotypeHost.takeLine(capacity);
    if (bytes === null) return -1;
    HEAPU8.set(bytes, buffer);
    return bytes.length;
});

EM_JS(void, hostOfferResult, (const char* bytes, int length, int typeCode),
      { Module.psychotypeHost.offerResult(HEAPU8.slice(bytes, bytes + length), typeCode); });
// clang-format on

namespace psychotype::web {

namespace {

enum WaitResult { kInputReady = 0, kDeadline = 1, kBreak = 2 };

void writeBytes(void (*host)(const char*, int), std::string_view bytes) {
    if (!bytes.empty()) host(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

std::int64_t nowMs() {
    return static_cast<std::int64_t>(hostNow());
}

void BrowserTerminal::write(std::string_view bytes) {
    writeBytes(hostWrite, bytes);
}

console::Input BrowserTerminal::waitForInput(std::optional<std::int64_t> deadlineMs) {
    beforeWait_();
    const int waited = hostWaitForInput(deadlineMs ? static_cast<double>(*deadlineMs) : -1.0);
    if (waited == kBreak) {
        breakRequested_ = true;
        return console::Input{console::InputEvent::Interrupted, {}, nowMs()};
    }
    if (waited == kDeadline) return console::Input{console::InputEvent::Deadline, {}, nowMs()};
    console::Input input{console::InputEvent::Bytes, {}, nowMs()};
    char buffer[512];
    for (int n; (n = hostTakeInput(buffer, sizeof buffer)) > 0;) {
        input.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return input;
}

void BrowserTerminal::discardInput() {
    hostDiscardInput();
}

void BrowserLineStream::write(std::string_view bytes) {
    writeBytes(hostWriteLines, bytes);
}

void BrowserLineStream::flush() {
    hostFlushLines();
}

std::optional<std::string> BrowserLineStream::readLine() {
    beforeWait_();
    if (hostWaitForLine() == kBreak) return std::nullopt;
    std::string line;
    char buffer[512];
    for (int n; (n = hostTakeLine(buffer, sizeof buffer)) >= 0;) {
        line.append(buffer, static_cast<std::size_t>(n));
    }
    return line;
}

void offerResult(std::string_view utf8Text, int typeCode) {
    hostOfferResult(utf8Text.data(), static_cast<int>(utf8Text.size()), typeCode);
}

}  // namespace psychotype::web
