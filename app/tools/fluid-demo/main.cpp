// fluid-demo: pours milk onto coffee, etches a stroke through it on the CPU fluid simulation,
// and writes the dye field as a PNG so a person can look at what the simulation does.
//   fluid-demo [--out FILE.png] [--size 64|128|256] [--scale K] [--no-etch] [--gpu]
//   fluid-demo --pattern heart|rosetta [--out FILE.png] [--scale K]
// --gpu switches the emulated image-pass device on and runs the simulation's pass path instead.
// --pattern plays a scripted pattern on the latte-art screen itself (its pour and etch tools,
// driven by the mouse) and writes the cup as the latte-art camera sees it.
#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/tools/fluid-demo/LatteArtPatterns.h"
#include "engine/core/Engine.h"
#include "engine/gpu/Renderer.h"
#include "engine/platform/CommandLine.h"
#include "game/cafe/fluid/FluidSimInfluenceActor.h"
#include "game/cafe/fluid/FluidSimScript.h"

namespace {

// The dye of a cell, from whichever path ran.
engine::gpu::Color32 Dye(const FluidSimScript& sim, int x, int y) {
    const int n = sim.resolutionHidden;
    if (sim.useGpuMethod) {
        const engine::gpu::Vector4 v = sim.fluidRenderTextureSource->Texel(x, y);
        return engine::gpu::ToColor32(engine::gpu::ColorFromVector4(v));
    }
    return sim.cpu.fluidRenderTextureSourceFreeTempSA[static_cast<size_t>(y * n + x)];
}

// cameraView: as the latte-art camera sees the surface from above (the grid runs mirrored on
// both axes under it); otherwise grid row 0 at the bottom.
bool WritePng(const std::string& path, const FluidSimScript& sim, int scale, bool cameraView = false) {
    const int n = sim.resolutionHidden;
    const int w = n * scale;
    // Allocated before setjmp so an error jump never skips a destructor.
    std::vector<png_byte> row(static_cast<size_t>(w) * 3);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, w, w, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int py = 0; py < w; ++py) {
        const int y = cameraView ? py / scale : n - 1 - py / scale;
        for (int px = 0; px < w; ++px) {
            const int x = cameraView ? n - 1 - px / scale : px / scale;
            const engine::gpu::Color32 c = Dye(sim, x, y);
            row[static_cast<size_t>(px) * 3 + 0] = c.r;
            row[static_cast<size_t>(px) * 3 + 1] = c.g;
            row[static_cast<size_t>(px) * 3 + 2] = c.b;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

// The pattern on the latte-art screen, over a cup of coffee.
int RunPattern(const std::string& name, const std::string& out, int scale, float dt) {
    std::vector<latte_patterns::Stroke> strokes;
    latte_patterns::Named(name, strokes);
    auto frame = [dt] { engine::Engine::Tick(dt); };
    latte_patterns::Controller* c = latte_patterns::Open(engine::Color(0.36f, 0.22f, 0.12f, 1), frame);
    FluidSimScript* sim = c->manager->LiveSim();
    if (c->state != GameState::LATTEART || !sim) {
        std::fprintf(stderr, "fluid-demo: the latte-art screen did not open\n");
        return 1;
    }
    latte_patterns::Play(*c->manager, strokes, dt, frame);
    sim->JoinStepFree();
    if (!WritePng(out, *sim, scale, true)) {
        std::fprintf(stderr, "fluid-demo: could not write %s\n", out.c_str());
        return 1;
    }
    std::printf("fluid-demo: %s poured on the latte-art screen, %dx%d grid, written to %s\n", name.c_str(),
                sim->resolutionHidden, sim->resolutionHidden, out.c_str());
    engine::Engine::Reset();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "fluid-demo.png";
    int size = 128;
    int scale = 4;
    bool etch = true;
    bool gpu = false;
    std::string pattern;
    const char* usage =
        "usage: fluid-demo [--out FILE.png] [--size 64|128|256] [--scale K] [--no-etch] [--gpu]\n"
        "       fluid-demo --pattern heart|rosetta [--out FILE.png] [--scale K]\n";
    auto bad = [&](const std::string& message) {
        std::fprintf(stderr, "fluid-demo: %s\n%s", message.c_str(), usage);
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        std::string value, error;
        long number = 0;
        if (a == "--help" || a == "-h") {
            std::printf("%s", usage);
            return 0;
        } else if (a == "--out") {
            if (!engine::cli::TakeValue(argc, argv, i, out, error)) return bad(error);
        } else if (a == "--size") {
            if (!engine::cli::TakeValue(argc, argv, i, value, error)) return bad(error);
            if (!engine::cli::ParseWhole(value, 64, 256, number) || (number != 64 && number != 128 && number != 256))
                return bad("--size needs 64, 128 or 256, got '" + value + "'");
            size = static_cast<int>(number);
        } else if (a == "--scale") {
            if (!engine::cli::TakeValue(argc, argv, i, value, error)) return bad(error);
            if (!engine::cli::ParseWhole(value, 1, 64, number))
                return bad("--scale needs a whole number from 1 to 64, got '" + value + "'");
            scale = static_cast<int>(number);
        } else if (a == "--no-etch") {
            etch = false;
        } else if (a == "--gpu") {
            gpu = true;
        } else if (a == "--pattern") {
            if (!engine::cli::TakeValue(argc, argv, i, pattern, error)) return bad(error);
            std::vector<latte_patterns::Stroke> probe;
            if (!latte_patterns::Named(pattern, probe)) return bad("--pattern needs heart or rosetta, got '" + pattern + "'");
        } else {
            return bad("unknown option '" + a + "'");
        }
    }
    engine::Engine::Reset();
    const float dt = 1.0f / 60.0f;
    if (!pattern.empty()) return RunPattern(pattern, out, scale, dt);

    engine::GameObject* host = engine::GameObject::Create("FluidSim");
    host->AddComponent<engine::gpu::MeshRenderer>();
    auto* sim = host->AddComponent<FluidSimScript>();
    engine::gpu::GpuSettings::SetEmulatedGpuEnabled(gpu);
    sim->useGpuMethod = gpu;
    sim->resolution = sim->velocityResolution = sim->collisionResolution = size >= 256 ? 256 : (size >= 128 ? 128 : 64);
    sim->uniqueColorResOptions = size >= 256   ? FluidSimScript::uniqueResOptionsData::_256x256
                                 : size >= 128 ? FluidSimScript::uniqueResOptionsData::_128x128
                                               : FluidSimScript::uniqueResOptionsData::_64x64;
    sim->startingColor = engine::Color(0.36f, 0.22f, 0.12f, 1);  // coffee
    sim->colorDissipateTo = sim->startingColor;

    // The pour: a stream held at the centre that builds up.
    engine::GameObject* pourGo = engine::GameObject::Create("Pour");
    auto* pour = pourGo->AddComponent<FluidSimInfluenceActor>();
    auto& p = *pour->fluidDetails;
    p.addColor = true;
    p.colorValue = engine::Color(0.96f, 0.93f, 0.86f, 1);
    p.addVelocity = false;
    p.dynamicCollision = false;

    // The etch: a small solid disc dragged across with a push along the stroke, no colour.
    engine::GameObject* etchGo = engine::GameObject::Create("Etch");
    auto* etcher = etchGo->AddComponent<FluidSimInfluenceActor>();
    auto& e = *etcher->fluidDetails;
    e.addColor = false;
    e.dynamicCollision = true;
    e.collisionSize = 0.2f;
    e.addVelocity = true;
    e.velocitySize = 0.35f;
    e.velocityStrength = 0.4f;
    e.moveVelocityMultiplier = 0.1f;
    etchGo->transform().localPosition = {-4.0f, 0, 0};
    // The grid mirrors the surface's x, so a push along -x drags the milk along a stroke to +x.
    etchGo->transform().localEulerAngles = {0, 90, 0};

    engine::Engine::FlushCreation();
    etcher->SetEnabled(false);

    double t = 0;
    auto run = [&](double seconds, const auto& each) {
        const double end = t + seconds;
        while (t < end) {
            each((t - (end - seconds)) / seconds);
            engine::Engine::Tick(dt);
            t += dt;
        }
    };
    // 0.5 s of settling, 2.5 s of pour growing from a thin stream, 0.5 s of rest.
    pour->SetEnabled(false);
    run(0.5, [](double) {});
    pour->SetEnabled(true);
    run(2.5, [&](double k) {
        p.colorSize = static_cast<float>(0.2 + 1.6 * k);
    });
    pour->SetEnabled(false);
    run(0.5, [](double) {});
    if (etch) {
        etcher->SetEnabled(true);
        run(1.5, [&](double k) { etchGo->transform().localPosition = {static_cast<float>(-3.0 + 6.0 * k), 0, 0}; });
        etcher->SetEnabled(false);
    }
    run(1.0, [](double) {});

    if (!WritePng(out, *sim, scale)) {
        std::fprintf(stderr, "fluid-demo: could not write %s\n", out.c_str());
        return 1;
    }
    std::printf("fluid-demo: %s path, %dx%d grid after %.1f s (%d steps) written to %s\n", sim->useGpuMethod ? "image-pass" : "CPU", sim->resolutionHidden,
                sim->resolutionHidden, t, static_cast<int>(t * sim->fluidUpdateFPS), out.c_str());
    engine::Engine::Reset();
    return 0;
}
