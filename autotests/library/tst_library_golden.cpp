// The whole built-in library against its reviewed output in the tree (golden/quizora-dump.json):
// every text, caption, score, band and window place as quizora-dump prints it. A text meant to
// change is changed in its module and in the golden file (scripts/update-golden BUILD), and the
// diff of the golden file shows the change; any other difference fails here, each named by
// its path ("tests[TTest125].bands[2].text") with the reviewed and the present value.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

QString shown(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String: return QStringLiteral("«%1»").arg(value.toString());
    case QJsonValue::Undefined: return QStringLiteral("(absent)");
    case QJsonValue::Array:
    case QJsonValue::Object: {
        const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
        QString text = QString::fromUtf8(document.toJson(QJsonDocument::Compact));
        return text.size() > 200 ? text.left(200) + QStringLiteral("…") : text;
    }
    default: return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    }
}

// Two texts, each cut to the part that changed and a few words around it: a long band
// text that differs in one mark shows as "«…я прекрасно. Так держать! Только не тратьте слишк…»".
QString aroundTheChange(const QString &golden, const QString &present)
{
    constexpr qsizetype kAround = 24;
    qsizetype head = 0;
    while (head < golden.size() && head < present.size() && golden[head] == present[head])
        ++head;
    qsizetype tail = 0;
    while (tail < golden.size() - head && tail < present.size() - head
           && golden[golden.size() - 1 - tail] == present[present.size() - 1 - tail])
        ++tail;
    const auto cut = [&](const QString &text) {
        const qsizetype from = std::max<qsizetype>(0, head - kAround);
        const qsizetype to = std::min(text.size(), text.size() - tail + kAround);
        return QStringLiteral("«%1%2%3»")
            .arg(from > 0 ? QStringLiteral("…") : QString(), text.mid(from, to - from), to < text.size() ? QStringLiteral("…") : QString());
    };
    return cut(golden) + QStringLiteral(", now ") + cut(present);
}

// An element of an array is named by its "key" when it has one (a test, a catalogue entry),
// by its place otherwise.
QString elementName(const QJsonValue &golden, const QJsonValue &present, qsizetype index)
{
    const QString key = golden.toObject().value(QLatin1String("key")).toString();
    if (!key.isEmpty() && key == present.toObject().value(QLatin1String("key")).toString())
        return key;
    return QString::number(index);
}

void compare(const QString &path, const QJsonValue &golden, const QJsonValue &present, QStringList &differences)
{
    if (golden.type() != present.type()) {
        differences << QStringLiteral("%1: reviewed %2, now %3").arg(path, shown(golden), shown(present));
        return;
    }
    if (golden.isObject()) {
        const QJsonObject a = golden.toObject(), b = present.toObject();
        QStringList keys = a.keys();
        for (const QString &key : b.keys()) {
            if (!a.contains(key))
                keys << key;
        }
        for (const QString &key : keys)
            compare(path.isEmpty() ? key : path + QLatin1Char('.') + key, a.value(key), b.value(key), differences);
    } else if (golden.isArray()) {
        const QJsonArray a = golden.toArray(), b = present.toArray();
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
            const QJsonValue x = i < a.size() ? a.at(i) : QJsonValue(QJsonValue::Undefined);
            const QJsonValue y = i < b.size() ? b.at(i) : QJsonValue(QJsonValue::Undefined);
            compare(QStringLiteral("%1[%2]").arg(path, elementName(x, y, i)), x, y, differences);
        }
    } else if (golden.isString() && golden != present) {
        differences << QStringLiteral("%1: reviewed %2").arg(path, aroundTheChange(golden.toString(), present.toString()));
    } else if (golden != present) {
        differences << QStringLiteral("%1: reviewed %2, now %3").arg(path, shown(golden), shown(present));
    }
}

}  // namespace

class LibraryGoldenTest : public QObject {
    Q_OBJECT
private slots:
    void differencesAreNamedByPath_data();
    void differencesAreNamedByPath();
    void libraryIsAsReviewed();
};

void LibraryGoldenTest::differencesAreNamedByPath_data()
{
    // The comparison itself, on small documents: what it reports is what a reviewer reads.
    QTest::addColumn<QByteArray>("golden");
    QTest::addColumn<QByteArray>("present");
    QTest::addColumn<QStringList>("differences");
    const QByteArray tests = R"({"tests":[{"key":"TTest1","bands":[{"bound":5,"text":"Да!"}]},{"key":"TTest2","n":[1,2]}]})";
    QTest::newRow("same") << tests << tests << QStringList{};
    QTest::newRow("a text, named by the test's key")
        << tests << QByteArray(R"({"tests":[{"key":"TTest1","bands":[{"bound":5,"text":"Да."}]},{"key":"TTest2","n":[1,2]}]})")
        << QStringList{QStringLiteral("tests[TTest1].bands[0].text: reviewed «Да!», now «Да.»")};
    const QString band = QStringLiteral("Вы себя прекрасно. Так держать! Только не тратьте слишком много сил на поддержание формы");
    QTest::newRow("a long text, cut to the change")
        << QJsonDocument(QJsonObject{{"text", band}}).toJson()
        << QJsonDocument(QJsonObject{{"text", QString(band).replace(QLatin1Char('!'), QLatin1Char('.'))}}).toJson()
        << QStringList{QStringLiteral("text: reviewed «…я прекрасно. Так держать! Только не тратьте слишк…», "
                                      "now «…я прекрасно. Так держать. Только не тратьте слишк…»")};
    QTest::newRow("a number, and an element more")
        << tests << QByteArray(R"({"tests":[{"key":"TTest1","bands":[{"bound":6,"text":"Да!"}]},{"key":"TTest2","n":[1,2,3]}]})")
        << QStringList{QStringLiteral("tests[TTest1].bands[0].bound: reviewed 5, now 6"),
                       QStringLiteral("tests[TTest2].n[2]: reviewed (absent), now 3")};
    QTest::newRow("a field gone, a field new")
        << QByteArray(R"({"a":true})") << QByteArray(R"({"b":null})")
        << QStringList{QStringLiteral("a: reviewed true, now (absent)"), QStringLiteral("b: reviewed (absent), now null")};
}

void LibraryGoldenTest::differencesAreNamedByPath()
{
    QFETCH(QByteArray, golden);
    QFETCH(QByteArray, present);
    QFETCH(QStringList, differences);
    QStringList found;
    compare(QString(), QJsonDocument::fromJson(golden).object(), QJsonDocument::fromJson(present).object(), found);
    QCOMPARE(found, differences);
}

void LibraryGoldenTest::libraryIsAsReviewed()
{
    QFile file(QStringLiteral(GOLDEN_PATH));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QByteArray reviewed = file.readAll();
    QJsonParseError error{};
    const QJsonDocument golden = QJsonDocument::fromJson(reviewed, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));

    QProcess dump;
    dump.start(QStringLiteral(QUIZORA_DUMP_PATH), {});
    QVERIFY(dump.waitForFinished(60000));  // a guard against a hang only
    QCOMPARE(dump.exitStatus(), QProcess::NormalExit);
    QCOMPARE(dump.exitCode(), 0);
    const QByteArray output = dump.readAllStandardOutput();
    const QJsonDocument present = QJsonDocument::fromJson(output, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));

    QStringList differences;
    compare(QString(), golden.object(), present.object(), differences);
    if (!differences.isEmpty()) {
        constexpr qsizetype kShown = 60;
        const qsizetype count = differences.size();
        if (count > kShown)
            differences = differences.mid(0, kShown) << QStringLiteral("… and %1 more").arg(count - kShown);
        QFAIL(qPrintable(QStringLiteral("the library differs from golden/quizora-dump.json in %1 place(s); when the change is "
                                        "meant, run scripts/update-golden BUILD and review the diff:\n  ")
                                 .arg(count)
                         + differences.join(QStringLiteral("\n  "))));
    }
    // The reviewed file is the dump byte for byte, so that its diff is the change and nothing else.
    QVERIFY2(output == reviewed, "golden/quizora-dump.json is not the dump byte for byte: write it with scripts/update-golden BUILD");
}

QTEST_GUILESS_MAIN(LibraryGoldenTest)
#include "tst_library_golden.moc"
