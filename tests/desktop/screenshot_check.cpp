// Checks a screenshot of the window: a PNG of the expected size that shows a picture, not one
// flat colour. Usage: screenshot_check FILE WIDTH HEIGHT. Exit 0 when it passes, 1 otherwise.
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: screenshot_check FILE WIDTH HEIGHT\n";
        return 2;
    }
    const int wantW = std::atoi(argv[2]);
    const int wantH = std::atoi(argv[3]);
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::cerr << argv[1] << ": not a picture: " << IMG_GetError() << '\n';
        return 1;
    }
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!shot) return 1;
    int status = 0;
    if (shot->w != wantW || shot->h != wantH) {
        std::cerr << argv[1] << ": " << shot->w << " x " << shot->h << ", expected " << wantW << " x " << wantH << '\n';
        status = 1;
    }
    std::map<Uint32, long> counts;
    for (int y = 0; y < shot->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot->pixels) + y * shot->pitch);
        for (int x = 0; x < shot->w; ++x) ++counts[row[x]];
    }
    long most = 0;
    for (const auto& [colour, n] : counts) most = std::max(most, n);
    const long total = static_cast<long>(shot->w) * shot->h;
    // A drawn frame has many colours, and far more than a sliver of it differs from the commonest.
    if (counts.size() < 64 || total - most < total / 200) {
        std::cerr << argv[1] << ": looks blank (" << counts.size() << " colours, " << (total - most)
                  << " pixels off the commonest colour)\n";
        status = 1;
    }
    SDL_FreeSurface(shot);
    if (status == 0) std::cout << argv[1] << ": " << wantW << " x " << wantH << ", " << counts.size() << " colours\n";
    return status;
}
