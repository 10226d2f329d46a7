// Texts for the Win32 error numbers the library names, worded and ended as the
// system words them; no text for any other number.

#include "support/osdep/Platform.h"

#include <cstdlib>
#include <cstring>

namespace orv {
namespace tesk {
namespace osdep {
namespace platform {

namespace {
struct Message {
    std::uint32_t error;
    // Points to a string literal, so it is never freed; callers get a copy instead.
    const char *text;
};

// Each text keeps its ".\r\n" ending because WinError cuts at the first carriage return and drops
// the character before it: "Access is denied.\r\n" becomes "Access is denied".
const Message messages[] = {
    {0, "The operation completed successfully.\r\n"},
    {2, "The system cannot find the file specified.\r\n"},
    {3, "The system cannot find the path specified.\r\n"},
    {4, "The system cannot open the file.\r\n"},
    {5, "Access is denied.\r\n"},
    {6, "The handle is invalid.\r\n"},
    {8, "Not enough memory resources are available to process this command.\r\n"},
    {11, "An attempt was made to load a program with an incorrect format.\r\n"},
    {14, "Not enough memory resources are available to complete this operation.\r\n"},
    {15, "The system cannot find the drive specified.\r\n"},
    {16, "The directory cannot be removed.\r\n"},
    {19, "The media is write protected.\r\n"},
    {20, "The system cannot find the device specified.\r\n"},
    {23, "Data error (cyclic redundancy check).\r\n"},
    {32, "The process cannot access the file because it is being used by another process.\r\n"},
    {33, "The process cannot access the file because another process has locked a portion "
         "of the file.\r\n"},
    {38, "Reached the end of the file.\r\n"},
    {39, "The disk is full.\r\n"},
    {80, "The file exists.\r\n"},
    {87, "The parameter is incorrect.\r\n"},
    {122, "The data area passed to a system call is too small.\r\n"},
    {1113, "No mapping for the Unicode character exists in the target multi-byte code "
           "page.\r\n"},
};
} // namespace

// Searches the table in order and hands the caller a heap copy of the matching text, to be given
// back through freeSystemMessage.
char *systemMessage(std::uint32_t error)
{
    for (const Message &message : messages)
        if (message.error == error) {
            // The extra byte carries the terminating zero: the text for error 5 has 19 characters
            // and takes 20 bytes.
            const std::size_t size = std::strlen(message.text) + 1;
            char *copy = static_cast<char *>(std::malloc(size));
            if (copy)
                std::memcpy(copy, message.text, size);
            // Null when malloc fails, which a caller cannot tell from a number without a text;
            // WinError then keeps its "Unknown error".
            return copy;
        }
    return nullptr;
}

// Pairs with the malloc in systemMessage. WinError passes it to a unique_ptr as the deleter, so
// the copy is released on every way out of its constructor.
void freeSystemMessage(char *text)
{
    std::free(text);
}

} // namespace platform
} // namespace osdep
} // namespace tesk
} // namespace orv
