// The smallest Qt 6 Widgets programs with a window: the floors that
// start-up time and memory are compared with. With no argument the window
// is empty; with "label" it shows one line of text, which adds the
// toolkit's style and font set-up; with "widgets" it holds the calculator's
// kinds of widget, built in code: an entry field, four buttons and a plain
// text area.

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <string_view>

namespace {

std::unique_ptr<QWidget> widgetsWindow()
{
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(new QLineEdit);
    auto* buttons = new QHBoxLayout;
    for (const char* name : {"Factor", "Square Root", "Prime?", "As Fraction"}) {
        buttons->addWidget(new QPushButton(name));
    }
    layout->addLayout(buttons);
    layout->addWidget(new QPlainTextEdit);
    return window;
}

std::unique_ptr<QWidget> window(std::string_view kind)
{
    if (kind == "label") {
        return std::make_unique<QLabel>("Number Tool");
    }
    if (kind == "widgets") {
        return widgetsWindow();
    }
    return std::make_unique<QWidget>();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const std::unique_ptr<QWidget> shown = window(argc > 1 ? argv[1] : "");
    shown->show();
    return QApplication::exec();
}
