// The base of every window of the program: construction attributes (caption, parent, menu,
// push buttons, the main window's picture) and the shared command table through which every
// button and menu command runs. Window types derive from it and add their paint, a
// left-click response or a command of their own. It knows nothing of Qt.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "draw/surface.h"
#include "shell/app_state.h"
#include "shell/figure_table.h"
#include "shell/geometry.h"

namespace quintalis {

class Desktop;
struct MenuResource;

// How the platform names a window: a number the desktop gives it when it opens and never
// gives again, so that a widget or menu that outlives its window finds nothing.
using WindowHandle = std::uint64_t;

struct PushButton {
  int id;
  std::string caption;
  int x, y, width, height;
};

class AnalyzerWindow {
 public:
  // `code` is the ScreenState code of the window.
  AnalyzerWindow(Desktop& desktop, AnalyzerWindow* parent, std::string caption, Screen code);
  virtual ~AnalyzerWindow();
  AnalyzerWindow(const AnalyzerWindow&) = delete;
  AnalyzerWindow& operator=(const AnalyzerWindow&) = delete;

  const std::string& Caption() const { return caption_; }
  AnalyzerWindow* Parent() const { return parent_; }
  Screen Code() const { return code_; }
  WindowHandle Handle() const { return handle_; }  // 0 until the desktop opens the window
  const std::vector<PushButton>& Buttons() const { return buttons_; }
  const MenuResource* Menu() const { return menu_; }
  const Bitmap* Picture() const { return picture_.get(); }

  // Paints the client area; a window type that draws nothing leaves the background.
  virtual void Paint(Surface& surface);
  // Left mouse button pressed at a client point.
  virtual void LeftButtonDown(int x, int y);
  // A key typed into the window: a digit, ' ', '\n' (Enter) or '\b' (Backspace). True when
  // the window took it; a key it leaves goes on to the button it stands for, if any.
  virtual bool CharacterTyped(char c);
  // The figures the window shows now, from the same functions its paint draws from; none
  // for a window without figures (the main window).
  virtual std::optional<FigureTable> Figures();
  // Runs the command if this window's table has an entry for it; false passes it on.
  bool HandleCommand(int id);
  // For a menu item that is one choice among several, whether it is the current one (shown
  // with a check mark); nothing for an item that is a command. The shared choices (a number
  // to test, the draws to test) are answered here, a screen's own by the screen.
  virtual std::optional<bool> MenuMark(int id) const;

  // True while the window holds input that leaving it would drop (a changed entry not
  // saved yet).
  virtual bool HoldsUnsavedWork() const { return false; }
  // Whether that input can be saved as it is (an entry of fewer than five numbers cannot).
  virtual bool UnsavedWorkCanBeSaved() const { return true; }
  // Saves that input and leaves the window, as the window's own save button does.
  virtual void SaveWorkAndLeave() {}
  // The push button that leaves this window ("Exit", "Exit without Saving"), or 0 when it
  // has none (the main window).
  int ExitButton() const;

  AppState& State();
  const AppState& State() const;
  Desktop& GetDesktop() { return desktop_; }

  // Marks the drawing area (3,3)-(637,394) for repainting, without erasing.
  void InvalidateDrawingArea();
  // Sends a command without a control, synchronously, through the main window.
  void SendCommand(int id);
  // A surface of this window's client area for an immediate redraw by `commandId`.
  std::unique_ptr<Surface> ObtainSurface(int commandId);
  // Destroys this window; its parent is uncovered.
  void CloseWindow();
  // The shared "leave a view screen" step: back to the date screen underneath.
  void LeaveViewScreen();

  void SetPicture(std::unique_ptr<Bitmap> picture) { picture_ = std::move(picture); }

 protected:
  // Entries a screen type adds to the shared table; checked first.
  virtual bool OwnCommand(int id);
  void AddButton(int id, std::string caption, int x, int y, int width, int height);
  void SetMenu(const std::string& name);

 private:
  Desktop& desktop_;
  AnalyzerWindow* parent_;
  std::string caption_;
  Screen code_;
  WindowHandle handle_ = 0;
  friend class Desktop;  // gives the handle
  std::vector<PushButton> buttons_;
  const MenuResource* menu_ = nullptr;
  std::unique_ptr<Bitmap> picture_;
};

}  // namespace quintalis
