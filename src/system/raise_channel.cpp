#include "system/raise_channel.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace quintalis {

namespace {

constexpr char kRequest[] = "raise ";  // then the activation token
constexpr int kRequestsPerWakeUp = 64;

// A folder of this user's that nobody else may enter or change.
bool IsPrivateFolder(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
         (info.st_mode & 077) == 0;
}

// quintalis-UID in the temporary folder: made closed to others; one of the user's own that
// is open to others is closed; one of anybody else's is not used.
std::optional<std::string> TemporaryPrivateFolder() {
  const char* tmp = std::getenv("TMPDIR");
  const std::string base = tmp && *tmp == '/' ? tmp : "/tmp";
  const std::string folder = base + "/quintalis-" + std::to_string(geteuid());
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  const bool ours = fstat(fd, &info) == 0 && info.st_uid == geteuid();
  if (ours && (info.st_mode & 077) != 0) fchmod(fd, 0700);
  close(fd);
  if (!IsPrivateFolder(folder)) return std::nullopt;
  return folder;
}

bool AddressOf(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// An activation token is printable text without blanks; anything else is no request.
bool IsToken(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 127; });
}

}  // namespace

std::optional<std::string> PrivateRuntimeFolder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/')
    if (IsPrivateFolder(runtime)) return std::string(runtime);
  return TemporaryPrivateFolder();
}

RaiseListener::RaiseListener(const std::string& path) : path_(path) {
  sockaddr_un address;
  if (!AddressOf(path, address)) return;
  fd_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return;
  unlink(path.c_str());
  // Only the user may send, whatever the folder allows.
  const mode_t old = umask(077);
  const bool bound = bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  umask(old);
  if (!bound) {
    close(fd_);
    fd_ = -1;
  }
}

RaiseListener::~RaiseListener() {
  if (fd_ < 0) return;
  close(fd_);
  unlink(path_.c_str());
}

std::optional<std::string> RaiseListener::TakeRequest() {
  std::optional<std::string> token;
  char buffer[kLongestRaiseRequest + 1];
  for (int i = 0; fd_ >= 0 && i < kRequestsPerWakeUp; ++i) {
    // MSG_TRUNC gives the datagram's whole length, so an oversized one is seen as such.
    const ssize_t length = recv(fd_, buffer, sizeof buffer, MSG_TRUNC);
    if (length < 0) break;  // nothing more waiting
    if (static_cast<std::size_t>(length) > kLongestRaiseRequest) continue;
    std::string line(buffer, static_cast<std::size_t>(length));
    while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
    const std::string head = std::string(kRequest).substr(0, sizeof kRequest - 2);
    if (line == head) {
      token = "";
    } else if (line.rfind(kRequest, 0) == 0 && IsToken(line.substr(sizeof kRequest - 1))) {
      token = line.substr(sizeof kRequest - 1);
    }
  }
  return token;
}

bool SendRaiseRequest(const std::string& path, const std::string& activationToken) {
  sockaddr_un address;
  if (!AddressOf(path, address)) return false;
  const std::string request = kRequest + activationToken + "\n";
  if (request.size() > kLongestRaiseRequest) return false;
  const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const ssize_t sent = sendto(fd, request.data(), request.size(), MSG_NOSIGNAL,
                              reinterpret_cast<sockaddr*>(&address), sizeof address);
  close(fd);
  return sent == static_cast<ssize_t>(request.size());
}

}  // namespace quintalis
