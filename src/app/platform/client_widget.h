// The client area of one window on screen: a 640 by 440 image that the window's paint and
// immediate redraws draw into (kept while the window is on top), the window's push buttons,
// and its left clicks.
// It names its window by handle only: it may outlive the window by an event or two, and
// input for a window that has gone is then dropped by the desktop. For screen readers it is
// named by the window's caption and described by what the window shows now.
#pragma once

#include <QImage>
#include <QWidget>
#include <map>
#include <string>
#include <utility>

#include "shell/analyzer_window.h"
#include "shell/geometry.h"

class QPushButton;

namespace quintalis {

class QtPlatform;

class ClientWidget : public QWidget {
 public:
  ClientWidget(QtPlatform& platform, const AnalyzerWindow& window, QWidget* parent);

  WindowHandle Handle() const { return handle_; }
  // The drawing; made again, blank, after TakeImage.
  QImage& Image();
  // A covered window's drawing is erased when it is uncovered, so its pixels go, while it
  // is covered, to the window on top (1.1 MiB a window): a null image when it has none.
  QImage TakeImage() { return std::exchange(image_, QImage()); }
  // Takes `pixels` for the drawing when they fit; the first paint erases them.
  void AdoptImage(QImage pixels);
  // The window's picture (the main window's emblem) made ready for painting once, when the
  // window opens, and kept as long as it is open; null for a window without one.
  const Bitmap* PictureSource() const { return pictureSource_; }
  const QImage& ReadyPicture() const { return readyPicture_; }
  QPushButton* Button(int id) const;
  // What the window shows and its current figures, in words; empty once it has closed.
  std::string Description() const;
  // Tells screen readers that the description may have changed (after a drawing pass).
  void DescriptionChanged();

  void MarkForPaint(Rect area, bool erase);
  bool PaintPending() const { return pending_; }
  // Clears the pending mark; erases the image first when the mark asked for it.
  void BeginPaint();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QtPlatform& platform_;
  WindowHandle handle_;
  QImage image_;
  const Bitmap* pictureSource_ = nullptr;
  QImage readyPicture_;
  std::map<int, QPushButton*> buttons_;
  bool pending_ = false;
  bool erase_ = false;
};

}  // namespace quintalis
