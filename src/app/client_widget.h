// The client area of one window on screen: a persistent 640 by 440 image that the window's
// paint and immediate redraws draw into, the window's push buttons, and its left clicks.
#pragma once

#include <QImage>
#include <QWidget>
#include <map>

#include "shell/geometry.h"

class QPushButton;

namespace quintalis {

class AnalyzerWindow;
class QtPlatform;

class ClientWidget : public QWidget {
 public:
  ClientWidget(QtPlatform& platform, AnalyzerWindow& window, QWidget* parent);

  AnalyzerWindow& Window() { return window_; }
  QImage& Image() { return image_; }
  QPushButton* Button(int id) const;

  void MarkForPaint(Rect area, bool erase);
  bool PaintPending() const { return pending_; }
  // Clears the pending mark; erases the image first when the mark asked for it.
  void BeginPaint();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QtPlatform& platform_;
  AnalyzerWindow& window_;
  QImage image_;
  std::map<int, QPushButton*> buttons_;
  bool pending_ = false;
  bool erase_ = false;
};

}  // namespace quintalis
