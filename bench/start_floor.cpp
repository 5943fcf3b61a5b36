// The floor Tallyfern's start is held against: the least a Qt Widgets program
// of as many controls does, sixty push buttons in a grid, shown.
#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  auto* grid = new QGridLayout(&window);
  for (int i = 0; i < 60; ++i) grid->addWidget(new QPushButton(QString::number(i)), i / 10, i % 10);
  window.show();
  return QApplication::exec();
}
