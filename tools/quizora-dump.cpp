// Prints the whole built-in library as JSON on standard output, in catalogue order:
// every built test with its questions, options, bands and layout row, and the catalogue.
#include "Catalogue.h"
#include "LayoutTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

using namespace quizora;

namespace {

QString Q8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QJsonObject Layout(const TLayoutRow &row)
{
    QJsonArray slotPlaces;
    for (int i = 0; i < row.SlotRows; ++i) {
        const TSlotPlace &slot = row.Slots[static_cast<std::size_t>(i)];
        QJsonObject place{{"top", slot.Top}, {"width", slot.Width}, {"x", kSlotX}, {"height", kSlotHeight}};
        if (i < 3 && !row.ContinuationNames[static_cast<std::size_t>(i)].empty()) {
            place["continuationLabel"] = Q8(row.ContinuationNames[static_cast<std::size_t>(i)]);
            place["continuationTop"] = slot.Top + kContinuationBelowSlot;
        }
        slotPlaces.append(place);
    }
    return QJsonObject{
        {"clientWidth", row.ClientWidth},   {"clientHeight", row.ClientHeight},
        {"voprViewX", row.VoprX},           {"voprViewWidth", row.VoprWidth},
        {"resultViewWidth", row.ResultWidth}, {"resultViewHeight", row.ResultHeight},
        {"resultViewFontPx", row.ResultFontPx},
        {"finishViewX", row.FinishX},       {"finishViewWidth", row.FinishWidth},
        {"finishViewPlain", row.FinishPlain},
        {"goBtnX", row.GoX},                {"cancelBtnX", row.CancelX}, {"buttonsTop", row.ButtonTop},
        {"slots", slotPlaces},              {"maximisable", row.Maximisable},
    };
}

QJsonObject Test(const TTestDefinition &definition)
{
    const TLayoutRow *layout = FindLayout(definition.Key);
    QJsonValue fixed = QJsonValue::Null;
    if (!definition.FixedCaptions.empty()) {
        QJsonArray captions;
        for (std::string_view caption : definition.FixedCaptions)
            captions.append(Q8(caption));
        fixed = captions;
    }
    QJsonArray questions;
    int n = 0;
    for (const TQuestion &question : definition.Questions) {
        ++n;
        QJsonArray options;
        int slot = 0;
        for (const TAnswerOption &option : question.Options()) {
            const std::string_view caption = definition.FixedCaptions.empty()
                ? option.Caption
                : definition.FixedCaptions[static_cast<std::size_t>(slot)];
            options.append(QJsonObject{
                {"caption", Q8(caption)}, {"continuation", Q8(option.Continuation)}, {"score", option.Score}});
            ++slot;
        }
        questions.append(QJsonObject{{"text", Q8(question.Text)},
                                     {"line", QString::fromStdString(QuestionLine(n, question.Text))},
                                     {"options", options}});
    }
    QJsonArray bands;
    for (const TResultBand &band : definition.Bands)
        bands.append(QJsonObject{{"bound", band.Bound}, {"text", Q8(band.Text)}});
    return QJsonObject{
        {"key", Q8(definition.Key)},
        {"catalogueTitle", Q8(definition.CatalogueTitle)},
        {"frameCaption", Q8(definition.FrameCaption)},
        {"windowTitle", layout ? Q8(layout->WindowTitle) : QString()},
        {"description", Q8(definition.Description)},
        {"slotCount", definition.SlotCount},
        {"fixedCaptions", fixed},
        {"signedTotal", definition.SignedTotal},
        {"questions", questions},
        {"bands", bands},
        {"layout", layout ? QJsonValue(Layout(*layout)) : QJsonValue::Null},
    };
}

}  // namespace

int main()
{
    QJsonArray tests;
    for (const TTestDefinition *definition : BuiltDefinitions())
        tests.append(Test(*definition));
    QJsonArray catalogue;
    for (const TCatalogueEntry &entry : CatalogueEntries()) {
        catalogue.append(QJsonObject{{"label", Q8(entry.Label)}, {"page", entry.Page}, {"position", entry.Position},
                                     {"key", Q8(entry.Key)},     {"x", entry.X},       {"top", entry.Top},
                                     {"fontPx", entry.FontPx},   {"title", Q8(entry.Title)}});
    }
    const QByteArray json = QJsonDocument(QJsonObject{{"tests", tests}, {"catalogue", catalogue}}).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    return std::ferror(stdout) ? 1 : 0;
}
