// One suite per group of built-in tests: the group's file gives only the rows of these
// tables; LibrarySuite.cpp holds the checks that run on every row.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <initializer_list>

namespace quizora::checks {

// Columns: key, title, frame, questions, slotCount, fixedCaptions (QStringList), bounds
// (QList<int>), lowest, highest, reachableCount (reachable totals), emptyTotals (QList<int>:
// the reachable totals that show no text; usually empty).
void shapeRows();
// Columns: key, table (QString: "10 5|5 10|..."; "*15:4 3 0 0 0" repeats a row 15 times).
void scoreRows();
// Columns: key, question, slot, caption, continuation: the exact captions of the group.
void captionRows();
// Columns: key, path (QList<int>: slot per question, or one slot for all), total, band
// (1-based; 0 for an empty result).
void pathRows();
// Columns: key, total, band (1-based; 0 for an empty result).
void boundaryRows();

// Rows of the caption and boundary tables given as plain structs.
struct CaptionRow {
    const char *key;
    int question, slot;
    const char *caption;
    const char *continuation = "";
};
void addCaptionRows(std::initializer_list<CaptionRow> rows);

struct BoundaryRow {
    const char *key;
    int total, band;
};
void addBoundaryRows(std::initializer_list<BoundaryRow> rows);

}  // namespace quizora::checks
