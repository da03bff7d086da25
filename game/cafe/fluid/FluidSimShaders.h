#pragma once
// The fluid's image-pass kernels, registered as "FluidSim/" + pass name + "Shader", and the
// display material "FluidSimSimpleMat". Registered at start-up; calling again restores any
// that were removed.
void RegisterFluidSimShaders();
