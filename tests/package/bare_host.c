/* A host that needs no C runtime, so that any compiler and linker can build it. It is valid C99
 * and C++11, and exits with 0 when a request without a platform gave the error result. */
#include <vomar_api.h>

static void on_result(void* ctx, const vomar_result* result) {
    *(int*)ctx = result->status == 3 && result->code[0] == 'E' ? 0 : 2;
}

int main(void) {
    int outcome = 1;
    vomar_init(&outcome, "a string literal", NULL, &outcome, on_result);
    return outcome;
}
