// The second copy's request to the running one to bring its window to the front: one
// datagram on a local socket in a folder that only the user can enter. A datagram is read
// whole or not at all and holds no connection open, so no peer can make the running copy
// wait, hold its listener or grow. Plain system calls; the Qt edge watches the descriptor.
#pragma once

#include <optional>
#include <string>

namespace quintalis {

// The longest request taken: "raise " and a launcher's activation token.
inline constexpr std::size_t kLongestRaiseRequest = 256;

// The user's own folder for the socket: XDG_RUNTIME_DIR when it is the user's and closed to
// others, else quintalis-UID in TMPDIR (or /tmp), made with mode 0700 and kept only while it
// is the user's own folder and not a link. Nothing when neither can be had (another user
// took the name first): the program then runs without the request.
std::optional<std::string> PrivateRuntimeFolder();

// Listens at `path` for the life of the object. The caller holds the single-instance lock,
// so a socket file left at `path` by a killed copy is stale and is replaced.
class RaiseListener {
 public:
  explicit RaiseListener(const std::string& path);
  ~RaiseListener();
  RaiseListener(const RaiseListener&) = delete;
  RaiseListener& operator=(const RaiseListener&) = delete;

  bool Listening() const { return fd_ >= 0; }
  // The descriptor to watch for reading.
  int Descriptor() const { return fd_; }
  // Reads the requests that are waiting (a bounded number, so a flood cannot hold the
  // caller; what is left wakes it again): the activation token of the last well-formed one
  // (possibly empty), or nothing when none was. Malformed and oversized ones are dropped.
  std::optional<std::string> TakeRequest();

 private:
  int fd_ = -1;
  std::string path_;
};

// Sent by the second copy: true when a running copy's socket at `path` took the request.
// Never waits: with nobody listening it fails at once.
bool SendRaiseRequest(const std::string& path, const std::string& activationToken);

}  // namespace quintalis
