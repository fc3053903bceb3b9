/* A small host: initialises the platform, makes one call and stops a service.
 * The "" arguments are placeholders. What belongs there is for the platform to say. */
#include <vomar_api.h>

#include <stdio.h>
#include <windows.h>

/* One for each request: its address is the ctx. */
typedef struct request {
    const char* name;
    HANDLE answered;
    int32_t status;
} request;

static request new_request(const char* name) {
    request opened = {name, CreateEventW(NULL, TRUE, FALSE, NULL), -1};
    return opened;
}

/* May run on any thread, and before the call that asked has returned. */
static void on_result(void* ctx, int32_t status, const char* code, const char* message,
                      const char* data) {
    request* asked = ctx;
    printf("%s: status %d, code \"%s\", message \"%s\", data \"%s\"\n", asked->name, (int)status,
           code, message, data);
    asked->status = status;
    SetEvent(asked->answered);
}

/* The stand-in platform answers 0 for success. */
static int succeeded(request* asked) {
    WaitForSingleObject(asked->answered, INFINITE);
    CloseHandle(asked->answered);
    return asked->status == 0;
}

int main(void) {
    printf("library version: %s\n", quor_lib_version());

    request init = new_request("init");
    quor_init(&init, "", "", "", NULL, on_result);
    if (!succeeded(&init)) {
        return 1;
    }

    char* folder = vo_api_path_version();
    printf("version folder: %s\n", folder != NULL ? folder : "(out of memory)");
    vo_api_free(folder);

    request call = new_request("call");
    quor_call(&call, "", "", "", "", on_result);
    const int called = succeeded(&call);

    request stop = new_request("stop");
    quor_stop_service(&stop, "", "", "", NULL, on_result);
    return succeeded(&stop) && called ? 0 : 1;
}
