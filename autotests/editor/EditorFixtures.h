// What the editor's suites share: a record made from plain values, whole-file reads and
// writes, bytes between std::string and QByteArray, and the sample tests in both forms.
#pragma once

#include "ToolFixtures.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace editorfixtures {

inline mentrix::TstRecord make(const std::string &text, int count, const std::vector<std::string> &answers = {},
                               const std::vector<int> &scores = {})
{
    return fixtures::record(text, count, answers, scores);
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(unreadable)";
    return file.readAll();
}

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray b(const std::string &bytes) { return QByteArray(bytes.data(), qsizetype(bytes.size())); }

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

}  // namespace editorfixtures
