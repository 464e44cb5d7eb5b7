// A folder that has no place in the layer order yet.
