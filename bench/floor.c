/* The floor of the whole-program benchmark: the least a program can do on a
 * terminal, measured beside zukcfg and its peers so that the table shows how
 * much of their time is theirs and how much is the fork, the exec and the
 * terminal's. It writes one line, then takes one key unechoed, as the others
 * take their quit key, and gives the terminal back as it found it.
 *
 *   floor_program      prints "floor: ready", exits after a key
 */
#include <errno.h>
#include <termios.h>
#include <unistd.h>

int main(void)
{
    static const char line[] = "floor: ready\r\n";
    struct termios saved, raw;
    char key;
    ssize_t got;

    if (write(STDOUT_FILENO, line, sizeof line - 1) != (ssize_t)(sizeof line - 1))
        return 1;
    if (tcgetattr(STDIN_FILENO, &saved) != 0)
        return 1;
    raw = saved;
    cfmakeraw(&raw);
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0)
        return 1;
    do
        got = read(STDIN_FILENO, &key, 1);
    while (got < 0 && errno == EINTR);
    return tcsetattr(STDIN_FILENO, TCSANOW, &saved) == 0 ? 0 : 1;
}
