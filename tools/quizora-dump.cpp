// Prints the whole built-in library as JSON on standard output, in catalogue order:
// every built-in test with its questions, options, bands and window geometry, and the catalogue.
#include "library/BuiltInTest.h"
#include "engine/TestRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

using namespace quizora;

namespace {

// Keys such as voprViewX and goBtnX are the output's names for questionX and nextX: renaming a
// field leaves the JSON unchanged, while changing a key alters it for whoever reads it. slotRows
// must not exceed the size of slotPlaces, because the index is not checked.
QJsonObject geometryJson(const TestGeometry &row)
{
    QJsonArray slotPlaces;
    for (int i = 0; i < row.slotRows; ++i) {
        const SlotPlace &slot = row.slotPlaces[static_cast<std::size_t>(i)];
        QJsonObject place{{"top", slot.top}, {"width", slot.width}, {"x", kSlotX}, {"height", kSlotHeight}};
        // Names exist for the first three slots, so i < 3 has to be tested before the index is
        // used. Slots without a name get neither key; a named one at top 40 gets continuationTop
        // 40 + 16 = 56.
        if (i < 3 && !row.continuationNames[static_cast<std::size_t>(i)].empty()) {
            place["continuationLabel"] = QString::fromUtf8(row.continuationNames[static_cast<std::size_t>(i)]);
            place["continuationTop"] = slot.top + kContinuationBelowSlot;
        }
        slotPlaces.append(place);
    }
    return QJsonObject{
        {"clientWidth", row.clientWidth},   {"clientHeight", row.clientHeight},
        {"voprViewX", row.questionX},           {"voprViewWidth", row.questionWidth},
        {"resultViewWidth", row.resultWidth}, {"resultViewHeight", row.resultHeight},
        {"resultViewFontPx", row.resultFontPx},
        {"finishViewX", row.finishX},       {"finishViewWidth", row.finishWidth},
        {"finishViewPlain", row.finishPlain},
        {"goBtnX", row.nextX},                {"cancelBtnX", row.homeX}, {"buttonsTop", row.buttonTop},
        {"slots", slotPlaces},              {"maximisable", row.maximisable},
    };
}

QJsonObject testJson(const BuiltInTest &test)
{
    const TestDefinition &definition = test.definition;
    // Stays null when the questions bring their own captions, which tells that case apart from a
    // list shared by the questions.
    QJsonValue fixed = QJsonValue::Null;
    if (!definition.fixedCaptions.empty()) {
        QJsonArray captions;
        for (std::string_view caption : definition.fixedCaptions)
            captions.append(QString::fromUtf8(caption));
        fixed = captions;
    }
    QJsonArray questions;
    int n = 0;
    for (const Question &question : definition.questions) {
        ++n;
        QJsonArray options;
        int slot = 0;
        for (const AnswerOption &option : question.options()) {
            // slot is the option's position within its question: with fixed captions the third
            // option takes fixedCaptions[2], and its own caption is ignored. A question may
            // therefore have no more options than there are fixed captions.
            const std::string_view caption = definition.fixedCaptions.empty()
                ? option.caption
                : definition.fixedCaptions[static_cast<std::size_t>(slot)];
            options.append(QJsonObject{
                {"caption", QString::fromUtf8(caption)}, {"continuation", QString::fromUtf8(option.continuation)}, {"score", option.score}});
            ++slot;
        }
        // line matches what the test window shows, since both build it with questionLine.
        questions.append(QJsonObject{{"text", QString::fromUtf8(question.text)},
                                     {"line", QString::fromStdString(questionLine(n, question.text))},
                                     {"options", options}});
    }
    QJsonArray bands;
    for (const ResultBand &band : definition.bands)
        bands.append(QJsonObject{{"bound", band.bound}, {"text", QString::fromUtf8(band.text)}});
    return QJsonObject{
        {"key", QString::fromUtf8(definition.key)},
        {"catalogueTitle", QString::fromUtf8(definition.title)},
        {"frameCaption", QString::fromUtf8(definition.frameCaption)},
        {"windowTitle", QString::fromUtf8(test.geometry.windowTitle)},
        {"description", QString::fromUtf8(definition.description)},
        {"slotCount", definition.slotCount},
        {"fixedCaptions", fixed},
        {"signedTotal", definition.signedTotal},
        {"questions", questions},
        {"bands", bands},
        {"layout", geometryJson(test.geometry)},
    };
}

}  // namespace

int main()
{
    QJsonArray tests;
    for (const BuiltInTest *test : builtInTests())
        tests.append(testJson(*test));
    QJsonArray catalogue;
    for (const BuiltInTest *test : builtInTests()) {
        const CataloguePlacement &entry = test->placement;
        catalogue.append(QJsonObject{{"label", QString::fromUtf8(entry.labelName)},
                                     {"page", entry.page},
                                     {"position", entry.position},
                                     {"key", QString::fromUtf8(test->definition.key)},
                                     {"x", entry.x},
                                     {"top", entry.top()},
                                     {"fontPx", entry.fontPx},
                                     {"title", QString::fromUtf8(test->definition.title)}});
    }
    const QByteArray json = QJsonDocument(QJsonObject{{"tests", tests}, {"catalogue", catalogue}}).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    return std::ferror(stdout) ? 1 : 0;
}
