#pragma once
// The dialog as a plain stream of lines on standard input and output.

#include <optional>

#include "content/edition.hpp"
#include "frontends/plain/standard_streams.hpp"
#include "frontends/posix/run_limits.hpp"
#include "text/cell_encoding.hpp"
#include "text/input_decoding.hpp"

namespace psychotype::plain {

// Runs the whole dialog in an edition; answers are echoed when standard
// input is not a terminal. Returns what went wrong with the streams, if
// anything did: the run ends as at the end of input then. A limit that
// runs out ends the run as an ending signal does.
std::optional<StreamFailure> runPlainDialog(const CellEncoding& output, const InputEncoding& input,
                                            const Edition& edition, posix::RunLimits limits = {});

}  // namespace psychotype::plain
