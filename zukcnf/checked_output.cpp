/*
 * Collects output in a 64 KiB buffer and passes it to write(2), then tells at the end whether all
 * of it went out. Both overflow and sync go through drain, which keeps the first error and writes
 * nothing after it.
 */
#include "zukcnf/checked_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>

namespace zukcfg::zukcnf {

CheckedOutput::CheckedOutput(int fd) : fd_(fd) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool CheckedOutput::drain() {
    const char* data = pbase();
    const char* const end = pptr();
    while (error_ == 0 && data < end) {
        const ssize_t put = ::write(fd_, data, static_cast<std::size_t>(end - data));
        // A signal came before any byte was written, so the same bytes are tried again.
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            // A write that takes nothing sets no errno; EIO stands in so that error_ does not stay
            // 0.
            error_ = put < 0 ? errno : EIO;
            break;
        }
        data += put;
    }
    // The buffer is emptied after a failure too, and the unwritten bytes are dropped.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type ch) {
    if (!drain()) return traits_type::eof();
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

int CheckedOutput::sync() { return drain() ? 0 : -1; }

std::string output_failure(std::ostream& out) {
    out.flush();
    if (!out.bad()) return {};
    const auto* checked = dynamic_cast<const CheckedOutput*>(out.rdbuf());
    if (checked != nullptr && checked->error() != 0) return std::strerror(checked->error());
    return "the output stream failed";
}

}  // namespace zukcfg::zukcnf
