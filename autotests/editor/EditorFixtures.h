// What the editor's suites share beyond the tool's fixtures: the sample tests in both forms,
// and the question texts of a test.
#pragma once

#include "editor/EditorCore.h"
#include "ToolFixtures.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTest>

namespace editorfixtures {

// Every sample: the sources as written, then the test files the build makes of them.
inline QStringList sampleFiles()
{
    QStringList files;
    for (const QString &folderPath : {QStringLiteral(SAMPLES_SOURCE_DIR), QStringLiteral(SAMPLES_BUILT_DIR)}) {
        const QDir folder(folderPath);
        for (const QString &name : folder.entryList({QStringLiteral("*.tsts"), QStringLiteral("*.tst")}, QDir::Files, QDir::Name))
            files << folder.filePath(name);
    }
    return files;
}

// A data table of the samples: one row each, named after the file, with its path.
inline void addSampleRows(const QStringList &files = sampleFiles())
{
    QTest::addColumn<QString>("path");
    for (const QString &path : files)
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
}

inline QStringList questionTexts(const editor::TestContent &content)
{
    QStringList texts;
    for (const editor::Record &q : content.questions)
        texts << QString::fromStdString(q.text);
    return texts;
}

}  // namespace editorfixtures
