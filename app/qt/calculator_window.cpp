// Loads the window, binds its widgets to the Controller and routes their events to it; it decides nothing.

#include "app/qt/calculator_window.h"

#include "app/controller_connection.h"
#include "app/qt/accessibility.h"
#include "app/qt/answer_copier.h"
#include "app/qt/focus_after_click.h"
#include "ui_calculator_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QShortcut>
#include <QSizeF>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cstring>

namespace {

// The icon in every size the build made raw pixels for.
QIcon iconFromBuiltPixels()
{
    QIcon icon;
    for (const int side : {NUMBER_TOOL_WINDOW_ICON_SIZES}) {
        const QByteArray pixels = QResource(QStringLiteral(":/icons/number-tool-%1.argb").arg(side)).uncompressedData();
        QImage image(side, side, QImage::Format_ARGB32);
        if (pixels.size() != image.sizeInBytes()) {
            continue;
        }
        std::memcpy(image.bits(), pixels.constData(), static_cast<std::size_t>(pixels.size()));
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

std::unique_ptr<Ui::CalculatorWindow> loadInterface(QWidget& window)
{
    // Before any widget exists, so that each is made known with its own
    // interface.
    installAccessibleInterfaces();
    auto ui = std::make_unique<Ui::CalculatorWindow>();
    ui->setupUi(&window);
    return ui;
}

} // namespace

CalculatorWindow::CalculatorWindow(const Catalog& catalog, QWidget* parent)
    : QWidget(parent),
      ui(loadInterface(*this)),
      designedMinimum(minimumSize()),
      announcer(ui->reasonLine),
      controls{
          .inputField = QtTextField(ui->inputField, &announcer),
          .squareRootField = QtTextField(ui->squareRootField),
          .resultView = QtTextView(ui->resultView, &announcer),
          .factorButton = QtPushButton(ui->factorButton),
          .squareRootButton = QtPushButton(ui->squareRootButton),
          .primeButton = QtPushButton(ui->primeButton),
          .asFractionButton = QtPushButton(ui->asFractionButton),
          .reasonView = QtLabelView(ui->reasonLine),
      }
{
    setWindowIcon(iconFromBuiltPixels());
    // Numbers read left to right in every language, and in a right-to-left
    // paragraph "-5" would show as "5-".
    for (QWidget* numbers : std::initializer_list<QWidget*>{ui->inputField, ui->resultView}) {
        numbers->setLayoutDirection(Qt::LeftToRight);
    }
    QTextOption leftToRight = ui->resultView->document()->defaultTextOption();
    leftToRight.setTextDirection(Qt::LeftToRight);
    ui->resultView->document()->setDefaultTextOption(leftToRight);
    connectControls(controller, controls);
    controller.catalog = &catalog;

    // Typed, pasted or set from code: every change of the text.
    connect(ui->inputField, &QLineEdit::textChanged, this, [this] { controller.controlTextDidChange(); });
    connect(ui->inputField, &NumberLineEdit::textRefused, this,
            [this](const QString& refused) { controller.controlDidFailToValidate(refused.toStdString()); });
    connectAction(ui->factorButton, &Controller::factor);
    connectAction(ui->squareRootButton, &Controller::squareRoot);
    connectAction(ui->primeButton, &Controller::prime);
    connectAction(ui->asFractionButton, &Controller::asFraction);
    auto* focus = new FocusAfterClick(ui->inputField, this);
    for (QAbstractButton* button : {ui->factorButton, ui->squareRootButton, ui->primeButton, ui->asFractionButton}) {
        focus->watch(button);
    }

    auto* clear = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(clear, &QShortcut::activated, this, [this] {
        ui->inputField->clear();
        ui->inputField->setFocus();
    });
    auto* copier = new AnswerCopier(ui->resultView, this);
    copier->watch(ui->inputField);

    // The controller, as the application's delegate, decides whether closing
    // the last window ends the program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(qGuiApp, &QGuiApplication::lastWindowClosed, this, [this] {
        if (controller.applicationShouldTerminateAfterLastWindowClosed()) {
            QCoreApplication::quit();
        }
    });

    controller.awakeFromNib();
    fitMinimumSize();
}

CalculatorWindow::~CalculatorWindow() = default;

void CalculatorWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitMinimumSize();
    }
}

void CalculatorWindow::fitMinimumSize()
{
    // The interface file's smallest size was drawn for lines of text this
    // far apart (Debian's default font, DejaVu Sans at 10 points and 96 dpi);
    // larger text needs it larger in proportion, so that the longest reason,
    // which takes five lines at the narrowest width in some languages, still
    // fits. Measuring each reason instead would lay out every sentence as
    // the window opens. The lines are as far apart as the language's letters
    // draw them, which a fallback font may set wider than the window's font.
    constexpr double designedLineSpacing = 17.0;
    constexpr int longestReasonLines = 5;
    const int lineSpacing = ui->reasonLine->lineSpacing();
    const double scale = std::max(1.0, lineSpacing / designedLineSpacing);
    const QSize hint = minimumSizeHint();
    // The reason line's own hint holds two lines.
    const QSize reasons(hint.width(), hint.height() + (longestReasonLines - 2) * lineSpacing);
    setMinimumSize((QSizeF(designedMinimum) * scale).toSize().expandedTo(reasons));
}

void CalculatorWindow::connectAction(QAbstractButton* button, void (Controller::*action)())
{
    connect(button, &QAbstractButton::clicked, this, [this, action] { (controller.*action)(); });
}
