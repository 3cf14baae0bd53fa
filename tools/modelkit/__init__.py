"""Small building blocks for the sample data generator: PNG writing, tileable noise, meshes and
their export to OBJ + MTL with baked shading."""
