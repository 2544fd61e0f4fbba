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

inline mentrix::TstRecord Make(const std::string &text, int count, const std::vector<std::string> &answers = {},
                               const std::vector<int> &scores = {})
{
    return fixtures::Record(text, count, answers, scores);
}

inline QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(unreadable)";
    return file.readAll();
}

inline bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray B(const std::string &bytes) { return QByteArray(bytes.data(), qsizetype(bytes.size())); }

// Every sample: the sources as written, then the test files the build makes of them.
inline QStringList SampleFiles()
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
