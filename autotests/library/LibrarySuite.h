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
void ShapeRows();
// Columns: key, table (QString: "10 5|5 10|..."; "*15:4 3 0 0 0" repeats a row 15 times).
void ScoreRows();
// Columns: key, question, slot, caption, continuation: the exact captions of the group.
void CaptionRows();
// Columns: key, path (QList<int>: slot per question, or one slot for all), total, band
// (1-based; 0 for an empty result).
void PathRows();
// Columns: key, total, band (1-based; 0 for an empty result).
void BoundaryRows();

// Rows of the caption and boundary tables given as plain structs.
struct TCaptionRow {
    const char *key;
    int question, slot;
    const char *caption;
    const char *continuation = "";
};
void AddCaptionRows(std::initializer_list<TCaptionRow> rows);

struct TBoundaryRow {
    const char *key;
    int total, band;
};
void AddBoundaryRows(std::initializer_list<TBoundaryRow> rows);

}  // namespace quizora::checks
