// The floor of the start-up benchmark: the least a Qt Widgets window with
// three edit fields, a check box and two buttons costs. Controls are placed
// in code, with no layout manager, no form file, no resources and nothing
// else, so that whatever the real program costs beyond this is its own.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    // The same client size and control places as the converter's main
    // window, so that both paint and keep a backing store of the same area.
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.resize(366, 207);

    for (const int top : {24, 72, 120}) {
        auto* edit = new QLineEdit(QStringLiteral("0"), &window);
        edit->setGeometry(16, top, 145, 21);
    }
    auto* check = new QCheckBox(QStringLiteral("check"), &window);
    check->setGeometry(16, 168, 113, 17);
    auto* help = new QPushButton(QStringLiteral("&Help"), &window);
    help->setGeometry(144, 168, 89, 25);
    auto* close = new QPushButton(QStringLiteral("&Close"), &window);
    close->setGeometry(256, 168, 89, 25);
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);

    window.show();
    return app.exec();
}
