// Saves the images of two clone files to a target by turns, as Save does,
// until it is killed; prints "ready" once the first save is done.
#include "files/CloneFile.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: save_loop FIRST SECOND TARGET\n");
        return 64;
    }
    tq::Image images[2] = {tq::StartUpImage(), tq::StartUpImage()};
    for (int i = 0; i < 2; ++i) {
        if (tq::ReadCloneFile(images[i], argv[1 + i], tq::OpenMode::StartUp) !=
            tq::FileResult::Ok) {
            std::fprintf(stderr, "cannot open %s\n", argv[1 + i]);
            return 4;
        }
    }
    for (unsigned turn = 0;; ++turn) {
        if (tq::WriteCloneFile(images[turn % 2], argv[3]) != tq::FileResult::Ok) {
            return 4;
        }
        if (turn == 0) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
}
