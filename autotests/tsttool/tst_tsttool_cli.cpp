// The program as its users meet it: commands, options, exit statuses, what goes to stdout
// and what to stderr, files written and left alone, and the records as JSON.
#include "ToolFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using fixtures::Encode;
using fixtures::Record;
using fixtures::Result;

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};


}  // namespace

class CliTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void helpAndVersion_data();
    void helpAndVersion();
    void usageErrors_data();
    void usageErrors();
    void buildWritesNextToTheSource();
    void buildWritesWhereAsked_data();
    void buildWritesWhereAsked();
    void buildErrorsLeaveTheOutputAlone();
    void buildRefusesToOverwriteItsSource();
    void unreadableFiles_data();
    void unreadableFiles();
    void checkStatuses_data();
    void checkStatuses();
    void checkOfASource();
    void dumpStatuses();
    void dumpToAFile();
    void recordsAsJson();

private:
    Run Tool(const QStringList &arguments);
    QString Path(const QString &name) const { return QDir(dir_->path()).filePath(name); }
    void Put(const QString &name, const QByteArray &bytes);
    QByteArray Get(const QString &name);

    std::unique_ptr<QTemporaryDir> dir_;
};

void CliTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    Put(QStringLiteral("test.tsts"), QByteArray(fixtures::kCleanTestSource));
    Put(QStringLiteral("clean.tst"), fixtures::ToBytes(Encode(fixtures::CleanTest())));
}

Run CliTest::Tool(const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(dir_->path());
    process.start(QStringLiteral(TSTTOOL_PATH), arguments);
    Run run;
    // A guard against a hang only; nothing here measures time.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        QTest::qFail("tsttool did not finish", __FILE__, __LINE__);
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

void CliTest::Put(const QString &name, const QByteArray &bytes)
{
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray CliTest::Get(const QString &name)
{
    QFile file(Path(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("(missing)");
    return file.readAll();
}

void CliTest::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("start");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QStringLiteral("Использование:\n  tsttool build");
    QTest::newRow("-h after a command") << QStringList{QStringLiteral("check"), QStringLiteral("-h")}
                                        << QStringLiteral("Использование:\n  tsttool build");
    QTest::newRow("help") << QStringList{QStringLiteral("help")} << QStringLiteral("Использование:\n  tsttool build");
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << QStringLiteral("tsttool 1.");
}

void CliTest::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, start);
    const Run run = Tool(arguments);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.startsWith(start), qPrintable(run.out));
    QCOMPARE(run.err, QString());
    if (arguments.contains(QStringLiteral("--help")))
        QVERIFY(run.out.contains(QStringLiteral("Коды выхода: 0 — замечаний нет, 1 — есть предупреждения")));
}

void CliTest::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("nothing") << QStringList{} << QStringLiteral("tsttool: не указана команда");
    QTest::newRow("only an option") << QStringList{QStringLiteral("-o"), QStringLiteral("x")} << QStringLiteral("tsttool: не указана команда");
    QTest::newRow("unknown command") << QStringList{QStringLiteral("compile"), QStringLiteral("test.tsts")}
                                     << QStringLiteral("tsttool: неизвестная команда «compile»");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("build"), QStringLiteral("-v"), QStringLiteral("test.tsts")}
                                    << QStringLiteral("tsttool: неизвестный параметр «-v»");
    QTest::newRow("no file") << QStringList{QStringLiteral("dump")} << QStringLiteral("tsttool: команде dump нужен файл");
    QTest::newRow("two files") << QStringList{QStringLiteral("check"), QStringLiteral("a.tst"), QStringLiteral("b.tst")}
                               << QStringLiteral("tsttool: команда check работает с одним файлом, а указано 2");
    QTest::newRow("-o without a name") << QStringList{QStringLiteral("build"), QStringLiteral("test.tsts"), QStringLiteral("-o")}
                                       << QStringLiteral("tsttool: после -o нужно имя файла");
    QTest::newRow("--output= without a name")
        << QStringList{QStringLiteral("build"), QStringLiteral("test.tsts"), QStringLiteral("--output=")}
        << QStringLiteral("tsttool: после --output нужно имя файла");
    QTest::newRow("two outputs") << QStringList{QStringLiteral("build"), QStringLiteral("-o"), QStringLiteral("a.tst"),
                                                QStringLiteral("test.tsts"), QStringLiteral("-ob.tst")}
                                 << QStringLiteral("tsttool: файл результата указан дважды");
    QTest::newRow("-o for check") << QStringList{QStringLiteral("check"), QStringLiteral("clean.tst"), QStringLiteral("-o"),
                                                 QStringLiteral("report.txt")}
                                  << QStringLiteral("tsttool: у команды check нет параметра -o: она пишет на стандартный вывод");
}

void CliTest::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    const Run run = Tool(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err.section(QLatin1Char('\n'), 0, 0), firstLine);
    QVERIFY2(run.err.endsWith(QStringLiteral("Подробнее: tsttool --help\n")), qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(Path(QStringLiteral("test.tst"))));
}

void CliTest::buildWritesNextToTheSource()
{
    const Run run = Tool({QStringLiteral("build"), QStringLiteral("test.tsts")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out + run.err, QString());
    QCOMPARE(Get(QStringLiteral("test.tst")), Get(QStringLiteral("clean.tst")));
    // A new file gets the usual permissions, not those of a temporary file.
    QVERIFY(QFileInfo(Path(QStringLiteral("test.tst"))).permissions().testFlag(QFileDevice::ReadOther));
}

void CliTest::buildWritesWhereAsked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    QTest::newRow("-o FILE") << QStringList{QStringLiteral("build"), QStringLiteral("test.tsts"), QStringLiteral("-o"), QStringLiteral("x.tst")}
                             << QStringLiteral("x.tst");
    QTest::newRow("-oFILE first") << QStringList{QStringLiteral("-oy.tst"), QStringLiteral("build"), QStringLiteral("test.tsts")}
                                  << QStringLiteral("y.tst");
    QTest::newRow("--output FILE") << QStringList{QStringLiteral("build"), QStringLiteral("--output"), QStringLiteral("z.tst"),
                                                  QStringLiteral("test.tsts")}
                                   << QStringLiteral("z.tst");
    QTest::newRow("--output=FILE over an old file")
        << QStringList{QStringLiteral("build"), QStringLiteral("--output=clean.tst"), QStringLiteral("test.tsts")}
        << QStringLiteral("clean.tst");
    QTest::newRow("a source named like an option, after --")
        << QStringList{QStringLiteral("build"), QStringLiteral("-o"), QStringLiteral("w.tst"), QStringLiteral("--"), QStringLiteral("-test.tsts")}
        << QStringLiteral("w.tst");
}

void CliTest::buildWritesWhereAsked()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    Put(QStringLiteral("-test.tsts"), QByteArray(fixtures::kCleanTestSource));
    Put(output, "old");
    const QByteArray expected = fixtures::ToBytes(Encode(fixtures::CleanTest()));
    const Run run = Tool(arguments);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(Get(output), expected);
    QVERIFY(!QFileInfo::exists(Path(QStringLiteral("test.tst"))));
    // No temporary file is left behind.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tst.")), QStringList());
}

void CliTest::buildErrorsLeaveTheOutputAlone()
{
    Put(QStringLiteral("bad.tsts"), QByteArray(fixtures::kCleanTestSource).replace("  0: Нет", "  0 Нет").replace("от 2 до 3", "от 2 до 99999"));
    Put(QStringLiteral("bad.tst"), "old");
    const Run run = Tool({QStringLiteral("build"), QStringLiteral("bad.tsts")});
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QStringLiteral("tsttool: bad.tsts:5:3: ошибка: ожидается ответ вида «2: Да» — число баллов, двоеточие и текст ответа\n"
                                     "tsttool: bad.tsts:14:19: ошибка: число 99999 не помещается в файл: допустимы числа от -32768 до 32767\n"));
    QCOMPARE(Get(QStringLiteral("bad.tst")), QByteArray("old"));

    // A folder that does not exist: the error names the output.
    const Run missing = Tool({QStringLiteral("build"), QStringLiteral("test.tsts"), QStringLiteral("-o"), QStringLiteral("no/such/x.tst")});
    QCOMPARE(missing.status, 2);
    QCOMPARE(missing.err, QStringLiteral("tsttool: no/such/x.tst: ошибка: нет такой папки\n"));
}

void CliTest::buildRefusesToOverwriteItsSource()
{
    const QByteArray before = Get(QStringLiteral("clean.tst"));
    const Run run = Tool({QStringLiteral("build"), QStringLiteral("clean.tst")});
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.startsWith(QStringLiteral("tsttool: исходник «clean.tst» уже называется как файл теста; укажите, куда собрать, в -o\n")),
             qPrintable(run.err));
    QCOMPARE(Get(QStringLiteral("clean.tst")), before);
}

void CliTest::unreadableFiles_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problem");
    for (const char *command : {"build", "dump", "check", "records"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, missing").arg(QLatin1String(command))))
            << QString::fromLatin1(command) << QStringLiteral("missing.tst") << QStringLiteral("нет такого файла");
        QTest::newRow(qPrintable(QStringLiteral("%1, folder").arg(QLatin1String(command))))
            << QString::fromLatin1(command) << QStringLiteral("folder.tst") << QStringLiteral("это папка, а не файл");
        QTest::newRow(qPrintable(QStringLiteral("%1, FIFO").arg(QLatin1String(command))))
            << QString::fromLatin1(command) << QStringLiteral("fifo.tst")
            << QStringLiteral("это не обычный файл (канал, устройство или сокет)");
    }
}

void CliTest::unreadableFiles()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QString, problem);
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder.tst")));
    QCOMPARE(::mkfifo(QFile::encodeName(Path(QStringLiteral("fifo.tst"))).constData(), 0600), 0);
    const QStringList arguments = command == QLatin1String("build")
                                      ? QStringList{command, name, QStringLiteral("-o"), QStringLiteral("out.tst")}
                                      : QStringList{command, name};
    const Run run = Tool(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QStringLiteral("tsttool: %1: ошибка: %2\n").arg(name, problem));
}

void CliTest::checkStatuses_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    QTest::newRow("clean") << fixtures::ToBytes(Encode(fixtures::CleanTest())) << 0 << QString();
    std::vector<mentrix::TstRecord> records = fixtures::CleanTest();
    records[4] = Result(3, 4, {"Много"});
    records[1].Answer2.clear();
    QTest::newRow("warnings") << fixtures::ToBytes(Encode(records)) << 1
                              << QStringLiteral("tsttool: file.tst: запись 2: предупреждение: вопрос 1, ответ 2: пустой\n"
                                                "tsttool: file.tst: предупреждение: сумму 2 можно набрать ответами, но ни один "
                                                "результат к ней не подходит, и плеер не покажет результата\n");
    std::string damaged = Encode(fixtures::CleanTest());
    damaged.replace(4 * 800, 800, fixtures::DamagedRecord());
    QTest::newRow("damaged") << fixtures::ToBytes(damaged) << 2
                             << QStringLiteral("tsttool: file.tst: запись 5: ошибка: результат 2: запись повреждена — длина текста "
                                               "поля Answer2 выходит за пределы записи (800 байт); плеер сочтёт файл повреждённым\n");
}

void CliTest::checkStatuses()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(QString, err);
    Put(QStringLiteral("file.tst"), file);
    const Run run = Tool({QStringLiteral("check"), QStringLiteral("file.tst")});
    QCOMPARE(run.status, status);
    QCOMPARE(run.err, err);
    QVERIFY2(run.out.startsWith(QStringLiteral("Заголовок: «Проверка»\nВопросов: 2 (записи 2–3)\n")), qPrintable(run.out));
}

void CliTest::checkOfASource()
{
    // A name without ".tst" is read as a source; the warnings then name lines and columns.
    Put(QStringLiteral("warn.txt"), QByteArray(fixtures::kCleanTestSource).replace("  0: Нет", "  0:"));
    Run run = Tool({QStringLiteral("check"), QStringLiteral("warn.txt")});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, QStringLiteral("tsttool: warn.txt:5:5: предупреждение: вопрос 1, ответ 2: пустой\n"));
    QVERIFY(run.out.contains(QStringLiteral("Вопрос 1 (запись 2): «Первый вопрос?»")));

    Put(QStringLiteral("broken.tsts"), "Вопрос: где заголовок?\n 1: а\n 0: б\n");
    run = Tool({QStringLiteral("check"), QStringLiteral("broken.tsts")});
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(QStringLiteral("tsttool: broken.tsts:1:1: ошибка: тест начинается со строки «Тест: …»")),
             qPrintable(run.err));

    // ".TST" in capitals is a test file too: this source is not one, and checks as damaged.
    Put(QStringLiteral("source.TST"), QByteArray(fixtures::kCleanTestSource));
    run = Tool({QStringLiteral("check"), QStringLiteral("source.TST")});
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(QStringLiteral(": ошибка: заголовок: запись повреждена")), qPrintable(run.err));
}

void CliTest::dumpStatuses()
{
    Run run = Tool({QStringLiteral("dump"), QStringLiteral("clean.tst")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QString::fromUtf8(fixtures::kCleanTestSource));

    const QByteArray clean = Get(QStringLiteral("clean.tst"));
    Put(QStringLiteral("cut.tst"), clean.left(clean.size() - 10));
    run = Tool({QStringLiteral("dump"), QStringLiteral("cut.tst")});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QString::fromUtf8(fixtures::kCleanTestSource));
    QCOMPARE(run.err, QStringLiteral("tsttool: cut.tst: запись 5: предупреждение: запись обрезана концом файла: в ней 790 байт из 800, "
                                     "недостающие прочитаны как нули, и собранный файл будет на 10 байт длиннее\n"));

    std::string damaged = clean.toStdString();
    damaged.replace(0, 800, fixtures::DamagedRecord());
    Put(QStringLiteral("damaged.tst"), fixtures::ToBytes(damaged));
    run = Tool({QStringLiteral("dump"), QStringLiteral("damaged.tst")});
    QCOMPARE(run.status, 2);
    QVERIFY2(run.out.startsWith(QStringLiteral("# Запись 1 повреждена и записана здесь пустой.\nТест:\n@Count: 0\n")), qPrintable(run.out));
    QCOMPARE(run.err, QStringLiteral("tsttool: damaged.tst: запись 1: ошибка: запись повреждена: поле Answer2 выходит за её 800 байт; в "
                                     "исходном тексте она записана пустой\n"));
}

void CliTest::dumpToAFile()
{
    const Run run = Tool({QStringLiteral("dump"), QStringLiteral("-o"), QStringLiteral("back.tsts"), QStringLiteral("clean.tst")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out + run.err, QString());
    QCOMPARE(Get(QStringLiteral("back.tsts")), QByteArray(fixtures::kCleanTestSource));
    const Run again = Tool({QStringLiteral("build"), QStringLiteral("back.tsts")});
    QCOMPARE(again.status, 0);
    QCOMPARE(Get(QStringLiteral("back.tst")), Get(QStringLiteral("clean.tst")));
}

void CliTest::recordsAsJson()
{
    const mentrix::TstRecord odd = Record("\"кавычки\" и \\ черта\n\x01\xC2\x98", -5, {"а", "", "", "д"}, {-32768, 32767, 0, -1});
    // 1 the header, 2 the odd record, 3 damaged, 4 a result, 5 the odd record cut short.
    const std::string bytes = Encode({Record("Заголовок", 1), odd}) + fixtures::DamagedRecord()
                              + Encode({Result(0, 1, {"итог"})}) + Encode({odd}).substr(0, 300);
    Put(QStringLiteral("odd.tst"), fixtures::ToBytes(bytes));

    const Run run = Tool({QStringLiteral("records"), QStringLiteral("odd.tst")});
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, QStringLiteral("tsttool: odd.tst: запись 3: ошибка: запись повреждена: поле Answer2 выходит за её 800 байт\n"));
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[1], QStringLiteral("{\"record\":2,\"text\":\"\\\"кавычки\\\" и \\\\ черта\\n\\u0001\\u0098\",\"count\":-5,"
                                      "\"answers\":[\"а\",\"\",\"\",\"д\"],\"scores\":[-32768,32767,0,-1],"
                                      "\"partial\":false,\"malformed\":false}"));
    struct Expected {
        int record;
        QString text;
        int count;
        bool partial;
        bool malformed;
    };
    const Expected expected[] = {{1, QStringLiteral("Заголовок"), 1, false, false},
                                 {2, QString::fromUtf8(odd.Text.c_str()), -5, false, false},
                                 {3, QString(), 0, false, true},
                                 {4, QString(), 0, false, false},
                                 {5, QString::fromUtf8(odd.Text.c_str()), -5, true, false}};
    for (int i = 0; i < 5; ++i) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(lines[i].toUtf8(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(lines[i]));
        const QJsonObject object = document.object();
        QCOMPARE(object.keys(), (QStringList{"answers", "count", "malformed", "partial", "record", "scores", "text"}));
        QCOMPARE(object.value("record").toInt(), expected[i].record);
        QCOMPARE(object.value("text").toString(), expected[i].text);
        QCOMPARE(object.value("count").toInt(), expected[i].count);
        QCOMPARE(object.value("partial").toBool(), expected[i].partial);
        QCOMPARE(object.value("malformed").toBool(), expected[i].malformed);
        QCOMPARE(object.value("answers").toArray().size(), 4);
        QCOMPARE(object.value("scores").toArray().size(), 4);
    }
    QCOMPARE(QJsonDocument::fromJson(lines[3].toUtf8()).object().value("answers").toArray().first().toString(),
             QStringLiteral("итог"));
    QCOMPARE(QJsonDocument::fromJson(lines[3].toUtf8()).object().value("scores").toArray().at(1).toInt(), 1);
}

QTEST_GUILESS_MAIN(CliTest)
#include "tst_tsttool_cli.moc"
