#pragma once

namespace Engine {

struct ContentFile;

/// Makes these from a .glb file:
/// - "File", a template with the top-level nodes as its children, and the Mesh if there is only
/// one;
/// - "File#Node", a template of each top-level node, and a Mesh for each node that has one;
/// - "File#name", a ModelAnimation for each animation.
/// A material of the file stands for the asset "Materials/<its name>".
void ImportModel(ContentFile& file);

} // namespace Engine
