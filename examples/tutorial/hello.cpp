/*
 * Places one date editor in a main window, opens it, runs the notifier loop and then saves the
 * window's picture as hello.png.
 */
#include <quorvel/host/interface/Notifier.h>
#include <quorvel/host/windows/MainWindow.h>
#include <quorvel/spin/CPDateEditor.h>

int main() {
    auto window = std::make_shared<quorvel::host::MainWindow>();
    auto editor = std::make_shared<quorvel::CPDateEditor>();
    editor->framingBlock(quorvel::host::Rectangle(20, 20, 160, 44));
    window->addSubpane(editor);
    window->open();
    quorvel::host::Notifier::run();
    window->writePng("hello.png");
}
