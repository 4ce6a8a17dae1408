// The client area of one window on screen: a 640 by 440 image that the window's paint and
// immediate redraws draw into (kept while the window is on top), the window's push buttons,
// and its left clicks.
// It names its window by handle only: it may outlive the window by an event or two, and
// input for a window that has gone is then dropped by the desktop. For screen readers it is
// named by the window's caption and described by what the window shows now.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell/analyzer_window.h"
#include "shell/geometry.h"

class QPainter;
class QPushButton;

namespace quintalis {

class QtPlatform;

class ClientWidget : public QWidget {
 public:
  ClientWidget(QtPlatform& platform, const AnalyzerWindow& window, QWidget* parent);

  WindowHandle Handle() const { return handle_; }
  // The drawing; made again, blank, after HandPixelsTo.
  QImage& Image();
  // A covered window's drawing is erased when it is uncovered, so its pixels (1.1 MiB a
  // window, more on a zoomed screen) go to `other`, the window on top, whose first paint
  // erases them anyway; they are given back when `other` has pixels of its own.
  void HandPixelsTo(ClientWidget& other);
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
  // Shows the image anew after a drawing pass that drew within `touched`: whatever has been
  // drawn since the image was made (an erase may have cleared any of it), outside the push
  // buttons, which repaint themselves when their own state changes.
  void ShowDrawing(const QRect& touched);
  bool PaintPending() const { return pending_; }
  // A drawing pass asked Qt to show what it drew and the paint event has not come yet.
  bool ShowPending() const { return showPending_; }
  // Clears the pending mark; erases the image first when the mark asked for it.
  void BeginPaint();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QtPlatform& platform_;
  WindowHandle handle_;
  QImage image_;
  const Bitmap* pictureSource_ = nullptr;
  QImage readyPicture_;
  std::map<int, QPushButton*> buttons_;
  QRegion drawingRegion_;  // the client less its push buttons
  QRect drawn_;            // around every pixel drawn since the image was last blank
  QRect changed_;          // around the pixels changed since the window last showed them
  // The drawing copied straight into the window's own pixels (Qt's backing store) within
  // `region`, on a zoomed screen each pixel a block of `zoom` by `zoom`: Qt's scaling of the
  // image at every paint took seven times as long, and a copy of the drawing at the
  // device's pixels cost a second copy and 4.4 MiB at zoom 2.
  void ShowInDevicePixels(QImage& window, const QRegion& region, int zoom);
  // The window's pixels when `painter` paints straight into them in a 32-bit form, else
  // nullptr (a grab into another picture, a display of another depth).
  QImage* WindowPixels(QPainter& painter);
  std::vector<quint32> widened_;  // one row of the drawing at the device's pixels
  bool pending_ = false;
  bool erase_ = false;
  bool showPending_ = false;
};

}  // namespace quintalis
