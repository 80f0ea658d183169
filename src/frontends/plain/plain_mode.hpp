#pragma once
// The dialog as a plain stream of lines on standard input and output.

#include <optional>

#include "content/edition.hpp"
#include "frontends/plain/standard_streams.hpp"
#include "text/cell_encoding.hpp"
#include "text/input_decoding.hpp"

namespace psychotype::plain {

// Runs the whole dialog in an edition; answers are echoed when standard
// input is not a terminal. Returns what went wrong with the streams, if
// anything did: the run ends as at the end of input then.
std::optional<StreamFailure> runPlainDialog(const CellEncoding& output, const InputEncoding& input,
                                            const Edition& edition);

}  // namespace psychotype::plain
