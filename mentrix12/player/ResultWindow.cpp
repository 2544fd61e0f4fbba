#include "player/ResultWindow.h"

#include "player/Look.h"
#include "player/Notices.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace mentrix {

namespace {

// A screen reader reads a text box's line at the cursor when the focus arrives, then its
// description: the description holds what follows that line, so that the result is read
// whole, once. Worked out as the focus arrives, when the box has its width and its lines.
class ReadOnceWhole : public QObject {
public:
    explicit ReadOnceWhole(QPlainTextEdit *box) : QObject(box), box_(box) { box->installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            box_->setAccessibleDescription(restAfterTheCursorLine());
        return false;
    }

private:
    QString restAfterTheCursorLine() const
    {
        const QString text = box_->toPlainText();
        const QTextCursor cursor = box_->textCursor();
        const QTextBlock block = cursor.block();
        box_->document()->documentLayout()->blockBoundingRect(block);  // lays the block out
        const QTextLayout *layout = block.layout();
        if (block != box_->document()->firstBlock() || !layout || layout->lineCount() == 0)
            return text;
        const QTextLine line = layout->lineForTextPosition(cursor.positionInBlock());
        if (!line.isValid() || line.lineNumber() != 0)
            return text;
        return text.mid(line.textStart() + line.textLength()).trimmed();
    }

    QPlainTextEdit *box_;
};

}  // namespace

ResultWindow::ResultWindow(Player &player) : PlayerWindow(player, "Form4", 6315, 3195)
{
    look::setWindowColours(this, look::Window::PlayerResult);
    setWindowTitle(QStringLiteral("Результаты тестирования"));
    resultBox_ = new QPlainTextEdit(this);
    resultBox_->setObjectName(QStringLiteral("Text1"));
    resultBox_->setAccessibleName(QStringLiteral("Результат теста"));
    resultBox_->setGeometry(twipsRect(120, 120, 6015, 2775));
    new ReadOnceWhole(resultBox_);
}

void ResultWindow::showResult(const PlayState::Result &result)
{
    const QString text = result.kind == PlayState::ResultKind::Found
                             ? QString::fromStdString(result.text)
                             : noResultText(QString::fromStdString(result.fileName), result.total);
    resultBox_->setPlainText(text);
}

}  // namespace mentrix
