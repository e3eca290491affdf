// Standard output that keeps why it failed: the bytes go out through a
// buffer with write(2), and the first failure's errno stays, so that a
// full disk or a closed descriptor is reported, not mistaken for success.
#pragma once

#include <array>
#include <iosfwd>
#include <streambuf>
#include <string>

namespace zukcfg::zukcnf {

class CheckedOutput final : public std::streambuf {
public:
    explicit CheckedOutput(int fd);
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;

    // 0 while every byte has gone out; after a failure, nothing more is
    // written.
    [[nodiscard]] int error() const { return error_; }

protected:
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    bool drain();

    int fd_;
    int error_ = 0;
    std::array<char, 1 << 16> buffer_{};
};

// Flushes the stream; empty when every byte went out, else the reason
// (the system's, where the stream writes through a CheckedOutput).
std::string output_failure(std::ostream& out);

}  // namespace zukcfg::zukcnf
