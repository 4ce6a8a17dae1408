// The yardstick of the whole-process comparison: a bare Qt window of the program's client
// size that quits after its first paint. Whatever the program costs beyond this is its own.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {
class FirstPaintQuits : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QColor(192, 192, 192));
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  FirstPaintQuits window;
  window.setFixedSize(640, 440);
  window.show();
  return app.exec();
}
