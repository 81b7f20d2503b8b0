<Block>
	<blockName>WhenPlayClicked</blockName>
	<position>(-50.00, 50.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks>
				<Block>
					<blockName>RepeatUntil</blockName>
					<position>(-183.50, 75.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks>
								<Block>
									<blockName>IfElse</blockName>
									<position>(-316.50, 100.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks>
												<Block>
													<blockName>MoveForward</blockName>
													<position>(-441.50, 125.00, 0.00)</position>
													<isVariable>false</isVariable>
													<varName />
													<sections>
														<Section>
															<childBlocks />
															<inputs>
																<Input>
																	<isOperation>false</isOperation>
																	<value>1</value>
																</Input>
															</inputs>
														</Section>
													</sections>
												</Block>
											</childBlocks>
											<inputs>
												<Input>
													<isOperation>true</isOperation>
													<value />
													<operation>
														<Block>
															<blockName>Nor</blockName>
															<position>(-441.50, 140.00, 0.00)</position>
															<isVariable>false</isVariable>
															<varName />
															<sections>
																<Section>
																	<childBlocks />
																	<inputs>
																		<Input>
																			<isOperation>true</isOperation>
																			<value />
																			<operation>
																				<Block>
																					<blockName>SensorFire</blockName>
																					<position>(-676.50, 175.00, 0.00)</position>
																					<isVariable>false</isVariable>
																					<varName />
																					<sections>
																						<Section>
																							<childBlocks />
																							<inputs />
																						</Section>
																					</sections>
																				</Block>
																			</operation>
																		</Input>
																		<Input>
																			<isOperation>true</isOperation>
																			<value />
																			<operation>
																				<Block>
																					<blockName>SensorCant</blockName>
																					<position>(-676.50, 175.00, 0.00)</position>
																					<isVariable>false</isVariable>
																					<varName />
																					<sections>
																						<Section>
																							<childBlocks />
																							<inputs />
																						</Section>
																					</sections>
																				</Block>
																			</operation>
																		</Input>
																	</inputs>
																</Section>
															</sections>
														</Block>
													</operation>
												</Input>
											</inputs>
										</Section>
										<Section>
											<childBlocks>
												<Block>
													<blockName>If</blockName>
													<position>(-441.50, 125.00, 0.00)</position>
													<isVariable>false</isVariable>
													<varName />
													<sections>
														<Section>
															<childBlocks>
																<Block>
																	<blockName>Jump</blockName>
																	<position>(-566.50, 150.00, 0.00)</position>
																	<isVariable>false</isVariable>
																	<varName />
																	<sections>
																		<Section>
																			<childBlocks />
																			<inputs />
																		</Section>
																	</sections>
																</Block>
															</childBlocks>
															<inputs>
																<Input>
																	<isOperation>true</isOperation>
																	<value />
																	<operation>
																		<Block>
																			<blockName>And</blockName>
																			<position>(-566.50, 165.00, 0.00)</position>
																			<isVariable>false</isVariable>
																			<varName />
																			<sections>
																				<Section>
																					<childBlocks />
																					<inputs>
																						<Input>
																							<isOperation>true</isOperation>
																							<value />
																							<operation>
																								<Block>
																									<blockName>SensorFire</blockName>
																									<position>(-702.50, 200.00, 0.00)</position>
																									<isVariable>false</isVariable>
																									<varName />
																									<sections>
																										<Section>
																											<childBlocks />
																											<inputs />
																										</Section>
																									</sections>
																								</Block>
																							</operation>
																						</Input>
																						<Input>
																							<isOperation>true</isOperation>
																							<value />
																							<operation>
																								<Block>
																									<blockName>Not</blockName>
																									<position>(-702.50, 200.00, 0.00)</position>
																									<isVariable>false</isVariable>
																									<varName />
																									<sections>
																										<Section>
																											<childBlocks />
																											<inputs>
																												<Input>
																													<isOperation>true</isOperation>
																													<value />
																													<operation>
																														<Block>
																															<blockName>SensorCant</blockName>
																															<position>(-832.50, 235.00, 0.00)</position>
																															<isVariable>false</isVariable>
																															<varName />
																															<sections>
																																<Section>
																																	<childBlocks />
																																	<inputs />
																																</Section>
																															</sections>
																														</Block>
																													</operation>
																												</Input>
																											</inputs>
																										</Section>
																									</sections>
																								</Block>
																							</operation>
																						</Input>
																					</inputs>
																				</Section>
																			</sections>
																		</Block>
																	</operation>
																</Input>
															</inputs>
														</Section>
													</sections>
												</Block>
											</childBlocks>
											<inputs />
										</Section>
									</sections>
								</Block>
							</childBlocks>
							<inputs>
								<Input>
									<isOperation>true</isOperation>
									<value />
									<operation>
										<Block>
											<blockName>SensorEnd</blockName>
											<position>(-316.50, 115.00, 0.00)</position>
											<isVariable>false</isVariable>
											<varName />
											<sections>
												<Section>
													<childBlocks />
													<inputs />
												</Section>
											</sections>
										</Block>
									</operation>
								</Input>
							</inputs>
						</Section>
					</sections>
				</Block>
			</childBlocks>
			<inputs />
		</Section>
	</sections>
</Block>
#
