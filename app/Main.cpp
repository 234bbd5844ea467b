#include "app/CommandLine.h"
#include "app/RunOptions.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
    app::RunOptions options;
    if (const int exitCode = app::CommandLine::Parse(argc, argv, options); exitCode >= 0)
        return exitCode;
    return app::Runner(options).Run();
}
