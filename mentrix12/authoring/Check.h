// What an author needs to know about a test before publishing it: a report of what the
// player will show, errors for damaged records and warnings for what will go wrong.
#pragma once

#include "authoring/Diagnostic.h"
#include "authoring/Image.h"
#include "authoring/Source.h"

#include <ostream>
#include <string>
#include <vector>

namespace tsttool {

// The estimates of what fits the question window, by characters of the default dialog
// font (8 pt, about 6 px for an average Russian letter, lines 14 px apart): the question
// label is 409 × 41 px and wraps, two lines of some 60 characters; an answer's option
// button is 361 px wide and shows one line; the window's title bar holds the heading.
inline constexpr std::size_t kQuestionFits = 120;
inline constexpr std::size_t kQuestionLineFits = 60;
inline constexpr std::size_t kQuestionLinesFit = 2;
inline constexpr std::size_t kAnswerFits = 55;
inline constexpr std::size_t kHeadingFits = 50;

// Overlapping pairs of results reported before the rest are summed up in one warning.
inline constexpr std::size_t kOverlapsShown = 20;

struct CheckOutcome {
    std::string report;       // for stdout
    Diagnostics diagnostics;  // for stderr, every one
};

struct Reach;

struct CheckOptions {
    // The test's reachable totals when the caller has them already (ReachByQuestion);
    // worked out by the check when null.
    const Reach *reach = nullptr;
    // For a check of the texts alone: the records (by index from 0) whose own findings are
    // wanted; the others' are left out, of the report too. Every record when null.
    const std::vector<bool> *looked = nullptr;
    // false: the records' lines of the report are not written, for a caller that wants only
    // the diagnostics.
    bool report = true;
};

// places: where each record stands in its source, when the test comes from one; the
// diagnostics then name lines and columns instead of records. The report is written as it
// is made, record by record.
void checkTest(const TestImage &image, const std::vector<RecordPlaces> *places, std::ostream &report, DiagnosticLog &log,
               const CheckOptions &options = {});
CheckOutcome checkTest(const TestImage &image, const std::vector<RecordPlaces> *places = nullptr, const CheckOptions &options = {});

}  // namespace tsttool
